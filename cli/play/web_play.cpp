/*
 * Runs the live client for a browser: it takes one action at a time from the web server, performs
 * it on the session, steps frames until the UI settles and publishes the new screen. One WebState
 * is kept for the whole run and filled in piece by piece, so a publish in the middle of settling
 * carries fresh progress over the previous screen's items. The server starts before the client,
 * which lets the address be printed first. WebSceneJson turns the scene into the JSON the page's
 * script draws, and pictures must be with the server before it is called, because it marks as PNG
 * just those the server has.
 */
#include "cli/play/web_play.h"

#include <boost/json.hpp>
#include <cmath>
#include <cstdio>

#include "cli/play/perform.h"
#include "cli/play/play_loop.h"
#include "cli/play/progress_line.h"
#include "cli/play/web_server.h"
#include "cli/play/web_sprites.h"
#include "engine/media/audio_source.h"

namespace Velmo::Cli::Play {

namespace json = boost::json;

namespace {

// Channels are clamped to 0..1 before scaling, so an out-of-range colour still gives valid CSS:
// red 0.5 with the rest 0 and alpha 1 becomes rgba(128,0,0,1.000).
std::string Css(const Engine::Color& c) {
  const auto channel = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  char buf[64];
  std::snprintf(buf, sizeof buf, "rgba(%d,%d,%d,%.3f)", channel(c.r), channel(c.g), channel(c.b),
                static_cast<double>(std::clamp(c.a, 0.0f, 1.0f)));
  return buf;
}

// Two decimals keep the JSON short: 12.3456 is sent as 12.35.
double Round(float v) { return std::round(static_cast<double>(v) * 100) / 100; }

// The page's script compares these words and uses them as class names, so a change here needs the
// same change there.
const char* ControlName(WebControl control) {
  switch (control) {
    case WebControl::Tap: return "tap";
    case WebControl::Input: return "input";
    case WebControl::Dropdown: return "dropdown";
    case WebControl::Slider: return "slider";
    case WebControl::None: break;
  }
  return "";
}

// Horizontal and vertical places of a text anchor: 0 start, 1 middle, 2 end.
int Column(Engine::TextAnchor a) { return static_cast<int>(a) % 3; }
// Relies on the anchor's values running row by row, three to a row: value 5 gives column 2 and row
// 1, the end of the middle row. The page uses both numbers as indexes into its alignment tables.
int Row(Engine::TextAnchor a) { return static_cast<int>(a) / 3; }

}  // namespace

std::string WebSceneJson(const WebScene& scene, const std::function<bool(const std::string&)>& hasPicture) {
  json::array items;
  for (const WebItem& item : scene.items) {
    json::object o;
    o["path"] = item.path;
    o["x"] = Round(item.rect.x);
    o["y"] = Round(item.rect.y);
    o["w"] = Round(item.rect.width);
    o["h"] = Round(item.rect.height);
    o["alpha"] = Round(item.groupAlpha);
    if (item.scroll) o["scroll"] = true;
    if (item.image) {
      json::object image{{"color", Css(item.color)}, {"sprite", item.sprite}, {"alpha", Round(item.color.a)}};
      const std::string key = WebSprites::Key(item.sprite, item.spriteWidth, item.spriteHeight);
      // An empty hasPicture function counts as having no pictures; the item then falls back to its
      // colour and sprite name.
      const bool png = !item.sprite.empty() && hasPicture && hasPicture(key);
      image["png"] = png;
      if (png) image["key"] = key;
      o["image"] = std::move(image);
    }
    if (item.text) {
      json::object text{{"content", item.content}, {"size", Round(item.fontSize)}, {"color", Css(item.textColor)}};
      text["bold"] = item.fontStyle == Engine::FontStyle::Bold || item.fontStyle == Engine::FontStyle::BoldAndItalic;
      text["italic"] =
          item.fontStyle == Engine::FontStyle::Italic || item.fontStyle == Engine::FontStyle::BoldAndItalic;
      text["column"] = Column(item.alignment);
      text["row"] = Row(item.alignment);
      o["text"] = std::move(text);
    }
    if (item.control != WebControl::None) {
      json::object control{{"kind", ControlName(item.control)},
                           {"enabled", item.enabled},
                           {"description", item.description},
                           {"value", Round(item.value)}};
      json::array options;
      for (const std::string& option : item.options) options.emplace_back(option);
      control["options"] = std::move(options);
      control["touchable"] = item.touchable;
      if (item.control == WebControl::Input) {
        // A password's text never leaves the client: the page is told how
        // many characters to draw masked.
        control["password"] = item.password;
        control["length"] = item.fieldLength;
        if (!item.password) control["text"] = item.fieldText;
      }
      // Left out for anything but a toggle, so the page can tell a plain button from a toggle that
      // is off.
      if (item.toggle) control["on"] = item.value > 0;
      o["control"] = std::move(control);
    }
    items.emplace_back(std::move(o));
  }
  return json::serialize(items);
}

namespace {

// Holds references to the session, the stream and the options, so all three must outlive the run;
// RunWebPlay uses it within one call, where they do.
class WebRun {
 public:
  WebRun(PlaySession& session, std::ostream& out, const WebPlayOptions& options)
      : session_(session), out_(out), options_(options) {}

  int Run() {
    std::string error;
    if (!server_.Start(options_.port, error)) {
      out_ << "error: " << error << "\n";
      return 1;
    }
    out_ << "open " << server_.Url() << "\n" << std::flush;
    if (options_.onListening) options_.onListening(server_.Url());
    // The server is already up at this point, so a failed start ends the run with 1 after the
    // address was printed.
    if (!session_.Start(error)) {
      out_ << "error: the client did not start: " << error << "\n" << std::flush;
      return 1;
    }
    Settle();
    while (!Interrupted()) {
      if (session_.QuitRequested()) {
        Log("the app quit");
        return 0;
      }
      // The wait is short so that the loop comes round to check for an interruption or the app's
      // quit even when the page sends nothing.
      const std::optional<Command> action = server_.NextAction(std::chrono::milliseconds(100));
      if (!action) continue;
      media_.Look(session_.PlayingMedia());
      // The lines taken here are dropped on purpose: they belong to the time before the action,
      // while those Settle takes are logged as its result.
      media_.Take();
      const std::string done = Perform(session_, *action);
      Log(done);
      // A refused action skips this look but still goes through Settle, so the page receives a
      // state with busy false again.
      if (!done.starts_with("error: ")) media_.Look(session_.PlayingMedia());
      Settle();
    }
    out_ << "interrupted\n" << std::flush;
    return 0;
  }

 private:
  bool Interrupted() const { return options_.interrupted && options_.interrupted(); }

  // The transcript grows here but is copied into the state in PublishScreen, so lines logged while
  // settling reach the page with the finished screen.
  void Log(const std::string& line) {
    out_ << line << "\n" << std::flush;
    transcript_.push_back(line);
  }

  // Steps until the UI settles, the progress line kept live on the page.
  void Settle() {
    state_.busy = true;
    ProgressMeter meter(nullptr);
    meter.Begin(session_.Progress());
    std::string page = session_.CurrentPage();
    SettleRule rule = options_.settle;
    // The app's own quit also stops the stepping; Run then sees it on its next round and returns
    // 0.
    rule.interrupted = [this] { return Interrupted() || session_.QuitRequested(); };
    std::optional<DownloadProgress> shown = session_.Progress();
    const SettleResult settled = StepUntilSettled(session_, rule, [&] {
      const std::optional<DownloadProgress> now = session_.Progress();
      meter.Update(now);
      media_.Look(session_.PlayingMedia());
      if (std::string at = session_.CurrentPage(); at != page) {
        page = std::move(at);
        if (!page.empty()) Log("page " + page);
      }
      // Progress that was already there when settling began is not published again; a change from
      // it is.
      if (now && now != shown) {
        shown = now;
        state_.progress = ProgressLine(*now);
        server_.Publish(state_);
      }
    });
    if (const std::string progress = meter.Finish(); !progress.empty()) Log(progress);
    for (const std::string& line : media_.Take()) Log("plays " + line);
    if (settled.playedOn) Log("playing: the page played on by itself until it waited for the player");
    // An interrupted settle gets no note, since it stopped before its time limit could mean
    // anything.
    if (!settled.settled && !settled.interrupted)
      Log("note: the UI was still changing after " + std::to_string(options_.settle.timeLimitSeconds) + " s");
    PublishScreen();
  }

  void PublishScreen() {
    const std::string dump = session_.DumpUI();
    // The scene, the popup list and the rectangles all come from this one dump, so they describe
    // the same moment.
    const WebScene scene = ReadWebScene(dump, session_.TapScope());
    for (const WebItem& item : scene.items) {
      const std::string key = WebSprites::Key(item.sprite, item.spriteWidth, item.spriteHeight);
      // Items sharing a picture add it once. A lookup that finds nothing is not recorded here, so
      // the sprite is asked for again on the next screen.
      if (!item.image || item.sprite.empty() || server_.HasPicture(key)) continue;
      if (auto png = sprites_.Find(item.sprite, item.spriteWidth, item.spriteHeight, options_.pictureFolder))
        server_.AddPicture(key, std::move(png));
    }
    state_.itemsJson = WebSceneJson(scene, [this](const std::string& sprite) { return server_.HasPicture(sprite); });
    state_.width = scene.width;
    state_.height = scene.height;
    state_.page = session_.CurrentPage();
    state_.busy = false;
    // Without current progress the earlier text stays, so the page still shows the last download
    // after it ends.
    if (auto progress = session_.Progress()) state_.progress = ProgressLine(*progress);
    state_.notice = session_.Notice();
    const auto date = session_.GameDate();
    state_.date = date ? DateText(*date) : "";
    state_.music = Engine::AudioSource::DescribeAll();
    state_.transcript = transcript_;
    state_.popups.clear();
    bool popups = false;
    // Each heading line switches the popup section on or off, so lines are collected from its
    // heading up to the next one. A last line without a newline ends at the dump's size, and
    // stepping one past that ends the loop.
    for (size_t at = 0; at < dump.size();) {
      const size_t end = std::min(dump.find('\n', at), dump.size());
      const std::string line = dump.substr(at, end - at);
      at = end + 1;
      if (line.starts_with("== "))
        popups = line == "== popups ==";
      else if (popups && !line.empty())
        state_.popups.push_back(line);
    }
    state_.dump = DumpWithRects(dump);
    server_.Publish(state_);
  }

  PlaySession& session_;
  std::ostream& out_;
  const WebPlayOptions& options_;
  WebServer server_;
  WebSprites sprites_;
  MediaWatch media_;
  WebState state_;
  std::vector<std::string> transcript_;
};

}  // namespace

int RunWebPlay(PlaySession& session, std::ostream& out, const WebPlayOptions& options) {
  WebRun run(session, out, options);
  return run.Run();
}

}  // namespace Velmo::Cli::Play
