"""The member memory pages' texts: the member top's and the member page's
titles, the confirmation before a story is played (with its variant after
the end of the service, when no read is recorded) and the level lock of a
character story. The stories themselves are stories.py's."""

# The main messages the pages name by id.
FIXED = (
    (28, "memory_top_title", "メンバー", "멤버"),
    (29, "memory_member_title", "{0}のメモリー", "{0}의 메모리"),
    (1033, "play_story_confirm_title", "ストーリー再生", "스토리 재생"),
    (1371, "memory_story_level_lock", "メンバーレベル{0}で解放", "멤버 레벨 {0}에서 해방"),
)


def add_memories(book):
    for message_id, name, ja, ko in FIXED:
        book.fixed_text(message_id, name, ja, ko)
    # The member page's first-visit tips (its header's tips key).
    book.add("tips", id=101, pageKey="MemoryTop", image="tips_02",
             description=book.text("tips_101", "メンバーのレベルを上げると、メンバーストーリーが解放されるよ。",
                                   "멤버 레벨을 올리면 멤버 스토리가 해방돼."))
    # Named by its message name: the confirmation once the service has ended.
    book.text("play_story_confirm_no_notice", "ストーリーを再生しますか？\n（サービス終了後は既読が記録されません）",
              "스토리를 재생하시겠습니까?\n(서비스 종료 후에는 읽음이 기록되지 않습니다)")
