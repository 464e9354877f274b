"""The campaign page "campaign/top/index" (the place the content of the
campaign's kind goes) and the contents it loads from the downloaded
bundles "partial/page/campaign/<kind>/<number>": the privilege movie's
content with its notice and play buttons; the campaign lottery result page
"campaign/lottery_result_anim/index" and the freebie campaign's win and lose
animations ("partial/page/campaign/lottery_result_anim/freebie")."""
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


def lottery_animation_page():
    return node("MainContent", rect(SCREEN),
                comp("CampaignLotteryAnimationScene", _animationContentContainer=ref("Container")),
                children=[node("Container", rect(SCREEN))], layer="UI")


def animation(name, controller, caption):
    """One draw animation: shown when it starts, hidden at its end."""
    return node(name, rect(SCREEN), comp("Animator", controller="animations/campaign/" + controller),
                comp("AnimationController"),
                children=[node("Background", rect(SCREEN), image(color="#1E1A2EFF")),
                          text("Caption", caption, [900, 80], (0, 0), font=44, color=0xFFFFFF)],
                active=False)


def freebie_animation_content():
    return node("AnimationContent", rect(SCREEN),
                comp("CampaignFreebieAnimationContent", _winningStartAnimTemplate=ref("Winning"),
                     _loseStartAnimTemplate=ref("Lose")),
                children=[animation("Winning", "FreebieLotteryWin", "当選しました！"),
                          animation("Lose", "FreebieLotteryLose", "残念ながら落選しました")],
                layer="UI")


def write_layouts(root):
    bundles = "bundles"
    write(root, bundles + "/initial/page/campaign/top/index/MainContent", campaign_top_page())
    for prefab in PRIVILEGE_MOVIE_PREFABS:
        write(root, bundles + "/partial/page/campaign/privilege_movie/%d" % prefab, privilege_movie_content())
    write(root, bundles + "/initial/page/campaign/lottery_result_anim/index/MainContent", lottery_animation_page())
    write(root, bundles + "/partial/page/campaign/lottery_result_anim/freebie", freebie_animation_content())
