/*
 * Holds the browser view as one string constant and hands it out through a single function. The
 * script inside works in a loop: poll asks for the state with the last version it saw, render
 * rebuilds the stage from that state, and the handlers on the new elements post actions, whose
 * effect comes back through poll. Two globals tie the parts together, window.velmoState for the
 * last state drawn and version for the next request. The body's data-busy mark turns true when an
 * action is sent and takes the state's own busy value after the next render, so a press does not
 * update the stage by itself.
 */
#include "cli/play/web_page.h"

namespace Velmo::Cli::Play {

namespace {

// The field names read here must match those WebSceneJson writes, and control.kind doubles as a
// CSS class. Items come in draw order, so itemAt searches from the end to find the topmost.
// Presses are measured in stage units, with the window's scale divided out: from (100,200) to
// (100,150) is 50 units, over the limit of 12, and posts dx 0, dy 50, since the page's y grows
// downward and the action's upward. A dropdown posts its option's place counted from 1. Render
// replaces every element, so it puts back the focus and unsent text of the input being edited,
// found by path.
constexpr std::string_view kPage = R"html(<!doctype html>
<html><head><meta charset="utf-8"><title>velmo play</title>
<style>
html,body{margin:0;height:100%;background:#1d1f24;color:#d8dae0;font:13px sans-serif}
body{display:flex;flex-direction:column}
#top{display:flex;flex:1;min-height:0}
#frame{flex:1;position:relative;overflow:hidden;margin:8px}
#stage{position:absolute;left:0;top:0;transform-origin:0 0;background:#000;overflow:hidden}
.item{position:absolute;box-sizing:border-box;overflow:hidden;pointer-events:none;display:flex;
  background-size:100% 100%;margin:0;padding:0;border:0}
.item .label{position:absolute;left:2px;top:1px;font-size:9px;color:rgba(0,0,0,.45);white-space:nowrap}
.item .text{white-space:pre-wrap;line-height:1.15;flex:0 1 auto;max-width:100%;text-shadow:0 0 2px rgba(0,0,0,.55)}
.item.named{box-shadow:inset 0 0 0 1px rgba(0,0,0,.18)}
.control{pointer-events:auto}
.control.untouchable{pointer-events:none}
.tap.enabled{cursor:pointer;outline:1px dashed rgba(80,160,255,.6)}
.tap.enabled:hover{outline:2px solid rgba(80,160,255,.9)}
input.item,select.item{font:inherit;background:rgba(255,255,255,.92);color:#222;border:1px solid #888;padding:0 6px}
#side{width:280px;padding:8px;overflow:auto;border-left:1px solid #333}
#side h4{margin:10px 0 4px;color:#9aa}
#side div.v{white-space:pre-wrap;font-family:monospace;font-size:12px}
#log{height:130px;overflow:auto;font:12px monospace;padding:4px 8px;border-top:1px solid #333;white-space:pre}
#side button{margin-top:10px}
</style></head>
<body data-busy="true">
<div id="top"><div id="frame"><div id="stage"></div></div>
<div id="side"><h4>Page</h4><div class="v" id="page"></div>
<h4>Popups</h4><div class="v" id="popups"></div>
<h4>Music</h4><div class="v" id="music"></div>
<h4>Download</h4><div class="v" id="progress"></div>
<div class="v" id="notice"></div>
<h4>Date</h4><div class="v" id="date"></div>
<input id="move" placeholder="+1d or 2030-04-01" size="16"><button id="go">Move</button>
<div><button id="back">Back key</button> <button id="pause">Background</button>
<button id="resume">Return</button></div></div></div>
<div id="log"></div>
<script>
"use strict";
const token = new URLSearchParams(location.search).get("token") || "";
const stage = document.getElementById("stage");
let version = 0;
window.velmoState = null;
function withToken(path) { return path + (path.includes("?") ? "&" : "?") + "token=" + encodeURIComponent(token); }
function sleep(ms) { return new Promise(r => setTimeout(r, ms)); }
function act(action) {
  document.body.dataset.busy = "true";
  return fetch(withToken("/action"), {method: "POST", headers: {"Content-Type": "application/json"},
                                      body: JSON.stringify(action)});
}
document.getElementById("back").onclick = () => act({kind: "back"});
document.getElementById("pause").onclick = () => act({kind: "pause"});
document.getElementById("resume").onclick = () => act({kind: "resume"});
document.getElementById("go").onclick = () => {
  const text = document.getElementById("move").value.trim();
  if (text) act({kind: "date", text: text});
};
function fit() {
  const s = window.velmoState;
  if (!s) return;
  const frame = document.getElementById("frame");
  const scale = Math.min(frame.clientWidth / s.width, frame.clientHeight / s.height);
  stage.style.width = s.width + "px";
  stage.style.height = s.height + "px";
  stage.style.transform = "scale(" + scale + ")";
  stage.dataset.scale = String(scale);
}
window.addEventListener("resize", fit);
// The stage point under the pointer, in the design units of the items.
function stagePoint(ev) {
  const r = stage.getBoundingClientRect();
  const scale = parseFloat(stage.dataset.scale || "1");
  return {x: (ev.clientX - r.left) / scale, y: (ev.clientY - r.top) / scale};
}
// The topmost item at a stage point that `wanted` accepts.
function itemAt(p, wanted) {
  const items = window.velmoState ? window.velmoState.items : [];
  for (let i = items.length - 1; i >= 0; --i) {
    const it = items[i];
    if (p.x >= it.x && p.x < it.x + it.w && p.y >= it.y && p.y < it.y + it.h && wanted(it)) return it;
  }
  return null;
}
const touchable = it => it.scroll || (it.control && it.control.enabled && it.control.kind === "tap");
// A press that moves is a drag, one that stays half a second a long press;
// either takes the click that would follow.
const gesture = {down: null, taken: false};
const frameElement = document.getElementById("frame");
frameElement.addEventListener("pointerdown", ev => {
  const p = stagePoint(ev);
  const it = itemAt(p, touchable);
  gesture.taken = false;
  gesture.down = it ? {path: it.path, p: p, at: performance.now(), tap: !it.scroll} : null;
}, true);
frameElement.addEventListener("pointerup", ev => {
  const d = gesture.down;
  gesture.down = null;
  if (!d) return;
  const p = stagePoint(ev);
  const dx = p.x - d.p.x, dy = p.y - d.p.y;
  if (Math.hypot(dx, dy) > 12) {
    gesture.taken = true;
    act({kind: "drag", path: d.path, dx: Math.round(dx), dy: Math.round(-dy)});
  } else if (d.tap && performance.now() - d.at >= 500) {
    gesture.taken = true;
    act({kind: "hold", path: d.path});
  }
}, true);
// A wheel step scrolls the list under the pointer by one cell.
frameElement.addEventListener("wheel", ev => {
  const it = itemAt(stagePoint(ev), i => i.scroll);
  if (!it || ev.deltaY === 0) return;
  ev.preventDefault();
  act({kind: "scroll", path: it.path, cells: ev.deltaY > 0 ? 1 : -1});
}, {passive: false});
const flexPlace = ["flex-start", "center", "flex-end"];
const textAlign = ["left", "center", "right"];
function element(it) {
  const c = it.control;
  let e;
  if (c && c.kind === "input") {
    e = document.createElement("input");
    // A password's text is never sent here: the field shows how long it
    // is, and what is typed replaces it whole.
    if (c.password) { e.type = "password"; e.placeholder = "\u25cf".repeat(c.length || 0); }
    else e.value = c.text || "";
    e.disabled = !c.enabled;
    e.onchange = () => act({kind: "type", path: it.path, text: e.value});
  } else if (c && c.kind === "dropdown") {
    e = document.createElement("select");
    c.options.forEach((o, i) => { const op = new Option(o, String(i + 1)); op.selected = i === c.value; e.add(op); });
    e.disabled = !c.enabled;
    e.onchange = () => act({kind: "choose", path: it.path, text: e.value});
  } else if (c && c.kind === "slider") {
    e = document.createElement("input");
    e.type = "range";
    e.disabled = true;
    e.value = String(c.value * 100);
  } else {
    e = document.createElement("div");
    if (c && c.kind === "tap" && c.enabled) e.onclick = () => { if (!gesture.taken) act({kind: "tap", path: it.path}); };
  }
  e.classList.add("item");
  if (c) {
    e.classList.add("control", c.kind);
    if (c.enabled) e.classList.add("enabled");
    if (!c.touchable) e.classList.add("untouchable");
    e.title = it.path;
  }
  if (it.scroll) e.dataset.scroll = "true";
  e.dataset.path = it.path;
  if (c && c.on !== undefined) e.dataset.on = String(c.on);
  Object.assign(e.style, {left: it.x + "px", top: it.y + "px", width: it.w + "px", height: it.h + "px",
                          opacity: String(it.alpha)});
  if (it.image && !(c && (c.kind === "input" || c.kind === "dropdown"))) {
    if (it.image.png) {
      e.style.backgroundImage = "url(" + JSON.stringify(withToken("/sprite?name=" + encodeURIComponent(it.image.key))) + ")";
      e.style.opacity = String(it.alpha * it.image.alpha);
    } else {
      e.style.backgroundColor = it.image.color;
      if (it.image.sprite) {
        e.classList.add("named");
        const l = document.createElement("span");
        l.className = "label";
        l.textContent = it.image.sprite;
        e.appendChild(l);
      }
    }
  }
  if (it.text && e.tagName === "DIV") {
    const t = document.createElement("span");
    t.className = "text";
    t.textContent = it.text.content;
    Object.assign(t.style, {fontSize: it.text.size + "px", color: it.text.color, textAlign: textAlign[it.text.column],
                            fontWeight: it.text.bold ? "bold" : "normal", fontStyle: it.text.italic ? "italic" : "normal"});
    e.style.justifyContent = flexPlace[it.text.column];
    e.style.alignItems = flexPlace[it.text.row];
    e.appendChild(t);
  }
  return e;
}
function lines(id, list) { document.getElementById(id).textContent = list.length ? list.join("\n") : "none"; }
function render(s) {
  const focused = document.activeElement && document.activeElement.dataset ? document.activeElement.dataset.path : null;
  const typed = focused ? document.activeElement.value : null;
  const nodes = s.items.map(element);
  stage.replaceChildren(...nodes);
  if (focused) {
    const again = nodes.find(n => n.dataset.path === focused && n.tagName === "INPUT");
    if (again) { again.value = typed; again.focus(); }
  }
  document.getElementById("page").textContent = s.page || "(none)";
  lines("popups", s.popups);
  lines("music", s.music);
  document.getElementById("progress").textContent = s.progress || "nothing fetched";
  document.getElementById("notice").textContent = s.notice ? "note: " + s.notice : "";
  document.getElementById("date").textContent = s.date || "";
  const log = document.getElementById("log");
  log.textContent = s.transcript.join("\n");
  log.scrollTop = log.scrollHeight;
  fit();
}
async function poll() {
  for (;;) {
    try {
      const r = await fetch(withToken("/state?since=" + version));
      if (!r.ok) { await sleep(1000); continue; }
      const s = await r.json();
      if (s.version === version) continue;
      version = s.version;
      window.velmoState = s;
      render(s);
      document.body.dataset.busy = s.busy ? "true" : "false";
    } catch (e) {
      await sleep(1000);
    }
  }
}
poll();
</script></body></html>
)html";

}  // namespace

// The view points into a constant with static storage, so it stays valid for the whole program and
// nobody has to free or copy it. The text is the same for every run and holds no token: the script
// takes that from the query of the address the page was opened with and adds it to its state,
// action and sprite requests. An address without it sends an empty token. The raw string ends at
// the first closing parenthesis followed by html and a quote, so that sequence must not appear in
// the markup or the script.
std::string_view WebPageHtml() { return kPage; }

}  // namespace Velmo::Cli::Play
