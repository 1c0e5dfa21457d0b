"""Pictures and scene templates, composed from the parts in content/art/."""
