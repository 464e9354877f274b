"""The friend and profile pages' texts that the app names by id and that
the built-in message table does not hold: the profile page's tab labels
and notices, and the edit toasts."""

FIXED_MESSAGES = [
    (157, "profile_title", "プロフィール", "프로필"),
    (167, "profile_play_status", "プレイ状況", "플레이 현황"),
    (173, "profile_play_status_last_login", "最終ログイン", "최종 로그인"),
    (847, "profile_user_id_copy_notice", "プレイヤーIDをコピーしました", "플레이어 ID를 복사했습니다"),
    (990, "profile_changed_introduction", "自己紹介を変更しました", "자기소개를 변경했습니다"),
    (991, "profile_changed_producer_name", "名前を変更しました", "이름을 변경했습니다"),
    (992, "profile_changed_user_name", "ニックネームを変更しました", "닉네임을 변경했습니다"),
    (1015, "grade_title", "トロフィー", "트로피"),
    (1964, "team_profile_title", "プロフィールデッキ", "프로필 덱"),
    (10040001, "ui_label_emblem", "エンブレム", "엠블럼"),
    (10040005, "ui_popup_msg_selected_emblem_exeeds_limit", "エンブレムは6つまで選べます", "엠블럼은 6개까지 고를 수 있습니다"),
]


def add_friends(book):
    for message_id, name, ja, ko in FIXED_MESSAGES:
        book.fixed_text(message_id, name, ja, ko)
