"""Builds the served files of the sample game from content/."""
