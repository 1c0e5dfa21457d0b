"""The words of the data files and the numbers that the client knows them by."""

SUITS = {"spade": 1, "heart": 2, "clubs": 3, "diamond": 4}
SUIT_NAMES = {"spade": "スペード", "heart": "ハート", "clubs": "クラブ", "diamond": "ダイヤ"}
JOBS = {"soldier": 1, "sniper": 2, "engineer": 3, "command": 4}
JOB_NAMES = {"soldier": "ソルジャー", "sniper": "スナイパー", "engineer": "エンジニア", "command": "コマンド"}
SEXES = {"man": 1, "woman": 2}
PATTERNS = {"come": 1, "come_aim": 2, "aim": 3, "away": 4, "away_aim": 5, "wait": 6, "follow": 101, "confluence": 102}
TARGETS = {"nobody": 0, "enemies": 1, "player": 4, "allies": 12, "anyone": 16}

BOARD_COLUMNS = 7
BOARD_ROWS = 9
SITE = "http://vantle.test"
ALWAYS = {"startDate": "2020-01-01 00:00:00", "endDate": "2099-12-31 23:59:59"}
