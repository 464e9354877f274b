"""The campaigns of the campaign page: the texts of the privilege movie's
content (its notice popup), the animator controllers of the freebie draw
animations, the home page's privilege movie button and the movie site's
files. The movie entries themselves come with the home
notice answer (server/fixtures/home_notice.json); their content layouts are
tools/layouts/campaigns.py's. Run last: its texts take the ids after every
other part's."""


def add_campaigns(book):
    import animations
    # The freebie campaign's draw animations (tools/layouts/campaigns.py):
    # each plays once as it shows and reports its end.
    animations.CONTROLLERS["campaign/FreebieLotteryWin"] = animations.played_once(2.0)
    animations.CONTROLLERS["campaign/FreebieLotteryLose"] = animations.played_once(2.0)
    book.text("privilege_movie_notice_popup_title", "特典ムービーについて", "특전 무비 안내")
    book.text("privilege_movie_notice_popup_content",
              "特典ムービーはストリーミングで再生されます。通信量にご注意ください。",
              "특전 무비는 스트리밍으로 재생됩니다. 데이터 사용량에 주의해 주세요.")


def write_pictures(out):
    """The home page's privilege movie button of each movie content
    (240x80), "partial/textures/zemra/campaign/privilegemovie/<n>/privilegemovie_btn"."""
    import os
    import pictures
    from_layouts = (3,)  # tools/layouts/campaigns.py PRIVILEGE_MOVIE_PREFABS
    for prefab in from_layouts:
        canvas = pictures.Canvas(240, 80)
        canvas.gradient((120, 90, 220), (60, 40, 140))
        canvas.border(3, (230, 220, 255))
        path = os.path.join(out, "textures", "partial", "textures", "zemra", "campaign", "privilegemovie", str(prefab),
                            "privilegemovie_btn.png")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(canvas.png())


# The privilege movies on the movie site (content/movies/<fileName>), which
# the asset store serves under the settings file's movie address; the home
# notice's movie entries name them.
PRIVILEGE_MOVIES = ("privilege_1",)


def write_movies(out):
    import os
    import shutil
    import media
    folder = os.path.join(out, "movies")
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    for name in PRIVILEGE_MOVIES:
        with open(os.path.join(folder, name), "wb") as f:
            f.write(media.opening_movie())
