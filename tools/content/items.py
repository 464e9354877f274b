"""The item list page's texts: its header, the label before an entry's
time left and the text of an entry whose time has run out (the count's
"×{0}" is the app's own, masterdata/resources/master/message.csv)."""


def add_items(book):
    book.fixed_text(121, "item_list_title", "アイテム", "아이템")
    book.fixed_text(943, "gacha_form_over_time", "期限切れ", "기한 만료")
    book.fixed_text(1392, "shop_item_purchase_left_time", "残り", "남은 시간 ")
