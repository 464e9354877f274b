"""The texts of the present box and the point recovery popups: the fixed
message ids the client names (sort labels, the receipt result, the reason
and expiry lines, the recovery prices, checks and result) and the labels
of their layouts.
"""

FIXED = [  # id, name, Japanese, Korean
    (450, "recovery_use_diamond_confirm", "ダイヤ{0}個でAPを回復しますか？", "다이아 {0}개로 AP를 회복하시겠습니까?"),
    (470, "form_fraction", "{0}/{1}", "{0}/{1}"),
    (489, "present_sort_new", "新しい順", "최신순"),
    (490, "present_sort_old", "古い順", "오래된 순"),
    (749, "form_count_2", "×{0}", "×{0}"),
    (800, "over_capacity_receive_unable", "所持上限を超えるため受け取れないものがあります。",
     "소지 한도를 넘어 받을 수 없는 것이 있습니다."),
    (803, "purchase_not_enough_dia", "ダイヤが足りません。", "다이아가 부족합니다."),
    (806, "recovery_use_diamond_confirm_lp", "ダイヤ{0}個でLPを回復しますか？", "다이아 {0}개로 LP를 회복하시겠습니까?"),
    (811, "present_receive_reason", "{0}", "{0}"),
    (814, "present_receive_time_left", "残り{0}日", "남은 기간 {0}일"),
    (841, "dialog_recovery_which_item", "使うアイテムを選んでください。", "사용할 아이템을 선택해 주세요."),
    (843, "dialog_recovery_point", "{0}を回復しました。", "{0}을(를) 회복했습니다."),
    (871, "dialog_present_received", "受け取り完了", "수령 완료"),
    (872, "dialog_present_received_text", "以下のアイテムを受け取りました。", "다음 아이템을 받았습니다."),
    (1496, "point_recovery_limit", "回復すると上限を超えます。", "회복하면 한도를 넘습니다."),
    (1497, "title_text_recovery", "{0}回復", "{0} 회복"),
]


def add_present_texts(book):
    texts = book.texts.setdefault("message", {})
    for mid, name, ja, ko in FIXED:
        if name in texts and texts[name][0] != mid:
            raise SystemExit("message " + name + " already has id %d" % texts[name][0])
        texts.setdefault(name, (mid, ja, ko))
    book.text("present_box_title", "プレゼントボックス", "선물함")
    book.text("present_receive", "受け取る", "받기")
    book.text("present_history", "受け取り履歴", "수령 기록")
    book.text("present_nothing", "プレゼントはありません。", "선물이 없습니다.")
    book.text("present_history_nothing", "受け取り履歴はありません。", "수령 기록이 없습니다.")
    book.text("recovery_tab_diamond", "ダイヤで回復", "다이아로 회복")
    book.text("recovery_tab_item", "アイテムで回復", "아이템으로 회복")
    book.text("recovery_item_nothing", "使えるアイテムがありません。", "사용할 수 있는 아이템이 없습니다.")
    book.text("shop_product_regulation", "特定商取引法に基づく表記", "전자상거래법에 따른 표기")
