"""The registries every part of the description writes into: the tables by file
key, the texts of the message tables (each text once, by its name) and the
rewards with their groups (one row per distinct reward, one group per
distinct list of rewards), so the parts refer to one another by the ids these
hand out instead of by numbers written twice.
"""

START = "2024-01-01 00:00:00"  # everything of the content set is on offer from here
END = "2099-12-31 23:59:59"    # ... until here

# Reward kinds (the reward type table).
CURRENCY, CARD, POINT, ITEM, TICKET, COSTUME, MOVIE, VOICE, INVENTORY = 1, 2, 3, 4, 5, 6, 7, 8, 9
STORY_MAIN, STORY_CHARA, STORY_CARD, EVENT_ITEM, EMBLEM = 10, 11, 12, 13, 14

# The first id of the content's own rows of the main message table; the
# app's built-in copy keeps the ids below it.
FIRST_MESSAGE_ID = 10001


class Book:
    def __init__(self):
        self.tables = {}  # file key -> list of row dicts
        self.texts = {}   # message table key -> {name: (id, ja, ko)}
        self._next_text_id = {}
        self._rewards = {}  # (type, masterId, quantity) -> reward id
        self._groups = {}   # tuple of reward ids -> group id

    def rows(self, key):
        return self.tables.setdefault(key, [])

    def add(self, key, **row):
        self.rows(key).append(row)
        return row

    def text(self, name, ja, ko, table="message"):
        """Adds a text to a message table and returns its name."""
        texts = self.texts.setdefault(table, {})
        if name in texts:
            if texts[name][1:] != (ja, ko):
                raise SystemExit("message " + name + " of " + table + " is given two texts")
            return name
        first = FIRST_MESSAGE_ID if table == "message" else 1
        next_id = self._next_text_id.get(table, first)
        texts[name] = (next_id, ja, ko)
        self._next_text_id[table] = next_id + 1
        return name

    def fixed_text(self, message_id, name, ja, ko):
        """Adds a main message under the id the app names it by."""
        texts = self.texts.setdefault("message", {})
        if name in texts and texts[name] != (message_id, ja, ko):
            raise SystemExit("message " + name + " is given another id or text")
        texts[name] = (message_id, ja, ko)
        return name

    def text_id(self, name, ja, ko):
        """Adds a main message and returns its id as text (columns that name
        a message by id)."""
        self.text(name, ja, ko)
        return str(self.texts["message"][name][0])

    def reward(self, type_id, master_id, quantity):
        key = (type_id, master_id, quantity)
        if key not in self._rewards:
            self._rewards[key] = len(self._rewards) + 1
            self.add("reward", id=self._rewards[key], rewardTypeId=type_id, masterId=master_id, quantity=quantity)
        return self._rewards[key]

    def group(self, *rewards):
        """A reward group of (type, masterId, quantity) triples, in order."""
        ids = tuple(self.reward(*r) for r in rewards)
        if ids not in self._groups:
            group_id = len(self._groups) + 1
            self._groups[ids] = group_id
            for reward_id in ids:
                self.add("reward/group", id=len(self.rows("reward/group")) + 1, groupId=group_id, rewardId=reward_id)
        return self._groups[ids]
