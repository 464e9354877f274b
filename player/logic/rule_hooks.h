// What the player rules need from the app layer above them, each behind a
// hook with a safe default until the app installs it:
//   - whether a tutorial step runs: no step by default;
//   - the two release-notice marks of the app settings record (the chapter
//     and the work from which the next opening is announced, and the flag
//     asking a page to show it): kept in memory by default, starting at
//     id 0 and no flag; storing one saves the settings record at once.
// Main thread only. Tests install their own hooks and call Reset() after.
#pragma once

#include <cstdint>
#include <functional>

namespace Velmo::Logic {

enum class NoticeKind : std::int32_t { Lesson = 0, Work = 1 };

struct ReleaseNotice {
  std::int32_t id = 0;
  bool notify = false;
};

class RuleHooks {
 public:
  using TutorialProbe = std::function<bool()>;
  using NoticeReader = std::function<ReleaseNotice(NoticeKind)>;
  using NoticeWriter = std::function<void(NoticeKind, ReleaseNotice)>;

  static void SetTutorialProbe(TutorialProbe probe) { State().tutorial = std::move(probe); }
  // Both or neither: the writer stores the mark and saves the record.
  static void SetNoticeStore(NoticeReader reader, NoticeWriter writer) {
    State().readNotice = std::move(reader);
    State().writeNotice = std::move(writer);
  }
  static void Reset() { State() = Hooks(); }

  static bool HasAnyTutorialStep() { return State().tutorial ? State().tutorial() : false; }
  static ReleaseNotice Notice(NoticeKind kind) {
    const Hooks& hooks = State();
    if (hooks.readNotice) return hooks.readNotice(kind);
    return kind == NoticeKind::Lesson ? hooks.lesson : hooks.work;
  }
  static void StoreNotice(NoticeKind kind, ReleaseNotice notice) {
    Hooks& hooks = State();
    if (hooks.writeNotice) {
      hooks.writeNotice(kind, notice);
      return;
    }
    (kind == NoticeKind::Lesson ? hooks.lesson : hooks.work) = notice;
  }

 private:
  struct Hooks {
    TutorialProbe tutorial;
    NoticeReader readNotice;
    NoticeWriter writeNotice;
    ReleaseNotice lesson;
    ReleaseNotice work;
  };
  static Hooks& State() {
    static Hooks hooks;
    return hooks;
  }
};

}  // namespace Velmo::Logic
