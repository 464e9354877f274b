"""The labels of the present box and point recovery popup layouts. The
texts their code names by id ship built in (masterdata/resources/master),
so every content set carries them.
"""


def add_present_texts(book):
    book.text("present_box_title", "プレゼントボックス", "선물함")
    book.text("present_receive", "受け取る", "받기")
    book.text("present_history", "受け取り履歴", "수령 기록")
    book.text("present_nothing", "プレゼントはありません。", "선물이 없습니다.")
    book.text("present_history_nothing", "受け取り履歴はありません。", "수령 기록이 없습니다.")
    book.text("recovery_tab_diamond", "ダイヤで回復", "다이아로 회복")
    book.text("recovery_tab_item", "アイテムで回復", "아이템으로 회복")
    book.text("recovery_item_nothing", "使えるアイテムがありません。", "사용할 수 있는 아이템이 없습니다.")
    book.text("shop_product_regulation", "特定商取引法に基づく表記", "전자상거래법에 따른 표기")
