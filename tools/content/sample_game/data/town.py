"""The shop, banners, area bonuses, tutorial steps and function locks."""

from ..records import Record
from ..vocabulary import ALWAYS, SITE

_OPENS_SCREEN, _OPENS_NOTICE = 1, 2
_BANNER_ACTIONS = {
    "missions": (_OPENS_SCREEN, 1),
    "elite": (_OPENS_SCREEN, 2),
    "events": (_OPENS_SCREEN, 3),
    "scout": (_OPENS_SCREEN, 4),
    "notice": (_OPENS_NOTICE, 0),
}
_UNLIMITED, _LIMITED = 1, 2
_IMAGE_DIALOG, _TEXT_DIALOG = 1, 2
_MORE_EXPERIENCE = 1


def add_to(game):
    file = game.load("town")
    _add_shop(game, file)
    for order, row in enumerate(file.children("banners"), 1):
        banner_type, screen = row.choice("opens", _BANNER_ACTIONS)
        game.add(
            "MasterBanner",
            row,
            id=row["id"],
            bannerType=banner_type,
            locationScreenId=screen,
            orderNumber=order,
            imgUrl=game.image("banner", row),
            locationUrl=f"{SITE}/pages/notice.html",
            **ALWAYS,
        )
    game.server["areaBonuses"] = [_add_area_bonus(game, row) for row in file.children("area_bonuses")]
    tutorials = file.child("tutorials")
    for number, name in enumerate(tutorials["names"], 1):
        game.add(
            "MasterTutorial",
            tutorials,
            id=number,
            name=name,
            scriptId=number,
            nextTutorialId=number + 1 if number < len(tutorials["names"]) else 0,
        )
    for order, row in enumerate(file.children("locks"), 1):
        _add_lock(game, row, order)


def _add_shop(game, file):
    for row in file.children("shop"):
        item = row.choice("item", game.items)
        game.add(
            "MasterShop",
            row,
            id=row["id"],
            itemId=item["id"],
            name=item["name"],
            amount=row["amount"],
            chargeMoney=row["price"],
            chargeMoneyPermissionFlag=True,
        )
    for order, row in enumerate(file.children("products"), 1):
        name = f"ダイヤ{row['diamonds']}個"
        game.add(
            "MasterPayment",
            row,
            id=row["id"],
            name=name,
            description=name,
            additionalDescription=row["note"],
            productId=f"vantle.diamonds.{row.key}",
            itemId=row.choice("icon", game.items)["id"],
            price=row["yen"],
            amount=row["diamonds"],
            paymentDisplayTypeId=_LIMITED if "limit" in row else _UNLIMITED,
            paymentTypeId=1,
            value=row.get("limit", 0),
            orderNumber=order,
            **ALWAYS,
        )


def _add_area_bonus(game, row):
    for key in row["areas"]:
        game.add(
            "MasterAreaBonusGroup",
            row,
            name=row["name"],
            areaBonusGroupId=row["id"],
            areaId=row.pick(game.areas, key, "area")["id"],
        )
    return Record(
        "MasterAreaBonusInformation",
        row,
        id=row["id"],
        name=row["name"],
        bonusType=_MORE_EXPERIENCE,
        areaBonusGroupId=row["id"],
        magnification=row["factor"],
        startTime=row["from"],
        endTime=row["to"],
    )


def _add_lock(game, row, order):
    has_picture = "picture" in row
    notice = f"「{row['name']}」が解放されました！"
    game.add(
        "MasterFunctionLock",
        row,
        id=row["id"],
        functionId=row["id"],
        levelNumber=row["level"],
        orderNumber=order,
        unlockEffectFlag=True,
        dialogType=_IMAGE_DIALOG if has_picture else _TEXT_DIALOG,
        dialogMessage=row["text"],
        dialogImageUrl1=game.image("unlock", row) if has_picture else "",
        unlockTitle=notice,
        noticeDialogTitle=f"{row['name']}解放",
        noticeDialogBody=f"{notice}\n{row['text']}",
    )
