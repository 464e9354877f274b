"""The campaign page "campaign/top/index" (the place the content of the
campaign's kind goes) and the contents it loads from the downloaded
bundles "partial/page/campaign/<kind>/<number>": the privilege movie's
content with its notice and play buttons."""
from layouts.kit import SCREEN, comp, image, node, rect, ref, write
from layouts.parts import text

# The layout numbers of the privilege movie contents; the home notice's
# movie entries name them (server/fixtures/home_notice.json).
PRIVILEGE_MOVIE_PREFABS = (3,)


def button(name, caption, pos, size=(260, 72), sprite="btn_common_positive"):
    return node(name, rect(list(size), pos), image(sprite), comp("ButtonBase"),
                children=[text("Label", caption, [size[0] - 10, size[1] - 8], (0, 0), font=22, color=0xFFFFFF)])


def campaign_top_page():
    return node("MainContent", rect(SCREEN), comp("CampaignTopScene"), layer="UI")


def privilege_movie_content():
    return node("UIContent", rect(SCREEN),
                comp("CampaignPrivilegeMovieUiContent", _noticeButton=ref("NoticeButton"),
                     _playButton=ref("PlayButton")),
                children=[node("Background", rect(SCREEN), image(color="#1E1A2EFF")),
                          text("Title", "特典ムービー", [900, 64], (0, 200), font=36, color=0xFFFFFF),
                          text("Lead", "キャンペーン参加の特典ムービーを視聴できます", [900, 48], (0, 120), font=22,
                               color=0xFFFFFF),
                          button("PlayButton", "ムービーを見る", (0, -40), size=(320, 88)),
                          button("NoticeButton", "注意事項", (0, -170), sprite="btn_common_negative")],
                layer="UI")


def write_layouts(root):
    bundles = "bundles"
    write(root, bundles + "/initial/page/campaign/top/index/MainContent", campaign_top_page())
    for prefab in PRIVILEGE_MOVIE_PREFABS:
        write(root, bundles + "/partial/page/campaign/privilege_movie/%d" % prefab, privilege_movie_content())
