"""The web pages of the game that the client shows in its web view, as the
local game server serves them below "/web/" (the settings file's web-view
address): the news lists of the three tabs and their articles, the how-to-play
page, the support FAQ, the contact page and the terms, privacy, legal and
currency notices. Each page is a small HTML file in Japanese or Korean (the
notices carry both), written to content/web/<path> with the path the client
builds; the same run writes the same bytes.
"""
import html
import os
import shutil

FOLDER = "web"
LANGUAGES = ("ja", "ko")

# Articles: id, category ("update" or "bug"; both are in the "all" list),
# date, title (ja, ko), paragraphs (ja, ko).
ARTICLES = [
    (1, "update", "2026-01-01", ("サービス開始のお知らせ", "서비스 시작 안내"),
     [("本日よりサービスを開始しました。", "오늘부터 서비스를 시작했습니다."),
      ("はじまりのポイントイベントも開催中です。", "시작의 포인트 이벤트도 개최 중입니다.")]),
    (2, "update", "2026-01-15", ("アップデートのお知らせ", "업데이트 안내"),
     [("レッスンとお仕事の画面を改善しました。", "레슨과 일 화면을 개선했습니다.")]),
    (3, "bug", "2026-01-20", ("不具合修正のお知らせ", "오류 수정 안내"),
     [("一部の画面で文字が表示されない不具合を修正しました。", "일부 화면에서 글자가 표시되지 않는 오류를 수정했습니다.")]),
]
TABS = {  # tab -> (title ja, title ko), the categories it lists (none: every article)
    "all": (("お知らせ", "공지사항"), None),
    "update": (("アップデート", "업데이트"), "update"),
    "bug": (("不具合", "오류"), "bug"),
}
NO_ARTICLE = ("現在お知らせはありません。", "현재 공지사항이 없습니다.")

HELP = (("遊び方", "플레이 방법"), [
    (("レッスン", "레슨"), ("デッキのカードを選んでカラーポイントを集め、メンバーを育てます。",
                        "덱의 카드를 골라 컬러 포인트를 모아 멤버를 육성합니다.")),
    (("お仕事", "일"), ("チームでお仕事に出かけ、報酬とお仕事ポイントを手に入れます。",
                    "팀으로 일을 나가 보상과 일 포인트를 얻습니다.")),
    (("ガチャ", "가챠"), ("ダイヤやチケットで新しいカードに出会えます。", "다이아나 티켓으로 새로운 카드를 만날 수 있습니다.")),
    (("カード", "카드"), ("カードを強化して、レッスンとお仕事で活躍させましょう。", "카드를 강화해서 레슨과 일에서 활약하게 합시다.")),
])

# The pages with one address for both languages: path, title (ja, ko),
# paragraphs (ja, ko).
NOTICES = [
    ("faq/index.html", ("よくある質問", "자주 묻는 질문"),
     [("Q. データを引き継ぐには？ A. メニューの引き継ぎから引き継ぎコードを発行してください。",
       "Q. 데이터를 이어받으려면? A. 메뉴의 데이터 이전에서 이전 코드를 발급해 주세요."),
      ("Q. ダイヤが届かない A. プレゼントボックスをご確認ください。", "Q. 다이아가 도착하지 않아요 A. 선물함을 확인해 주세요.")]),
    ("contact/index.html", ("お問い合わせ", "문의하기"),
     [("お問い合わせはよくある質問のページからお送りください。", "문의는 자주 묻는 질문 페이지에서 보내 주세요.")]),
    ("terms/android.html", ("利用規約", "이용약관"),
     [("本規約は、本アプリの利用に関する条件を定めるものです。", "본 약관은 본 앱의 이용에 관한 조건을 정하는 것입니다."),
      ("プレイヤーは本規約に同意のうえ本アプリを利用するものとします。", "플레이어는 본 약관에 동의한 후 본 앱을 이용하는 것으로 합니다.")]),
    ("privacy_policy/android.html", ("プライバシーポリシー", "개인정보 처리방침"),
     [("お預かりした情報はサービスの提供のためにのみ利用します。", "맡겨 주신 정보는 서비스 제공을 위해서만 이용합니다.")]),
    ("law/android.html", ("特定商取引法に基づく表記", "전자상거래법에 따른 표기"),
     [("販売価格は各商品の購入画面に表示します。", "판매 가격은 각 상품의 구매 화면에 표시합니다.")]),
    ("currency/android.html", ("資金決済法に基づく表示", "자금결제법에 따른 표시"),
     [("有償ダイヤの有効期限はありません。", "유상 다이아의 유효기간은 없습니다.")]),
]


def page(lang, title, body):
    return ("<!DOCTYPE html>\n<html lang=\"%s\">\n<head>\n<meta charset=\"utf-8\">\n<title>%s</title>\n</head>\n"
            "<body>\n<h1>%s</h1>\n%s</body>\n</html>\n" % (lang, html.escape(title), html.escape(title), body))


def paragraphs(texts):
    return "".join("<p>%s</p>\n" % html.escape(t) for t in texts)


def pick(pair, lang):
    return pair[LANGUAGES.index(lang)]


def news_list(tab, lang):
    title, category = TABS[tab]
    rows = [a for a in ARTICLES if category is None or a[1] == category]
    if not rows:
        return page(lang, pick(title, lang), paragraphs([pick(NO_ARTICLE, lang)]))
    items = "".join("<li><a href=\"../../../../detail/%s/%d.html\">%s %s</a></li>\n"
                    % (lang, aid, date, html.escape(pick(head, lang))) for aid, _, date, head, _ in rows)
    return page(lang, pick(title, lang), "<ul>\n%s</ul>\n" % items)


def article(entry, lang):
    _, _, date, head, texts = entry
    return page(lang, pick(head, lang), "<p>%s</p>\n" % date + paragraphs(pick(t, lang) for t in texts))


def help_page(lang):
    title, sections = HELP
    body = "".join("<h2>%s</h2>\n<p>%s</p>\n" % (html.escape(pick(head, lang)), html.escape(pick(text, lang)))
                   for head, text in sections)
    return page(lang, pick(title, lang), body)


def notice(title, texts):
    body = "".join("<section lang=\"%s\">\n%s</section>\n" % (lang, paragraphs(pick(t, lang) for t in texts))
                   for lang in LANGUAGES)
    return page("ja", " / ".join(title), body)


def pages():
    """(path below the web folder, HTML text) of every page, in a fixed order."""
    out = []
    for lang in LANGUAGES:
        for tab in TABS:
            out.append(("information/list/android/%s/%s.html" % (tab, lang), news_list(tab, lang)))
        for entry in ARTICLES:
            out.append(("information/detail/%s/%d.html" % (lang, entry[0]), article(entry, lang)))
        out.append(("help/list/%s.html" % lang, help_page(lang)))
    for path, title, texts in NOTICES:
        out.append((path, notice(title, texts)))
    return out


def write_pages(out):
    """Writes content/web afresh; the number of pages written."""
    folder = os.path.join(out, FOLDER)
    shutil.rmtree(folder, ignore_errors=True)
    written = pages()
    for path, text in written:
        target = os.path.join(folder, path)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        with open(target, "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
    return len(written)
