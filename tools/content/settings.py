"""The settings page's texts: its header, the download-all notices, the
already-complete notice and the names of the two languages (the volume
label, the cache-clear texts and the gender names are the app's own,
masterdata/resources/master/message.csv)."""


def add_settings(book):
    book.fixed_text(135, "option_title", "設定", "설정")
    book.fixed_text(625, "data_download_environment_notice", "通信量が多くなるため、", "데이터 사용량이 많으므로 ")
    book.fixed_text(626, "data_download_environment_recommend", "Wi-Fi環境でのダウンロードをおすすめします。",
                    "Wi-Fi 환경에서 다운로드하는 것을 권장합니다.")
    book.fixed_text(1001, "option_data_download_already_complete", "すべてのデータをダウンロード済みです。",
                    "모든 데이터를 이미 다운로드했습니다.")
    book.fixed_text(999, "language_jpn", "日本語", "일본어")
    book.fixed_text(1000, "language_kor", "韓国語", "한국어")
