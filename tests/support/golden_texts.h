/*
 * Defines the expected Japanese texts as inline constants, one shared object each for all sources
 * that include them. Story texts come first, then the credits, the window's texts and the spoken
 * ones. Some build on others: the questions put to a character begin with kQuestion, and kHappyEnd
 * refers into kSlides, so the order of definitions matters. Line breaks are part of the values, \r
 * in the story and the credits but \n in the version box and the list of keys, and so are the
 * full-width spaces that indent a text and the ▼ that ends some.
 */
#pragma once

#include <QString>

#include <array>

// Every text the player reads, typed once, exactly as the game must show it:
// the tests compare against these and never type a text again.
namespace golden {

// Captions of the verb buttons.
inline const QString kLook = QStringLiteral("見る");
inline const QString kAsk = QStringLiteral("聞く");
inline const QString kFight = QStringLiteral("戦う");
inline const QString kGo = QStringLiteral("移動");
inline const QString kBlowFlute = QStringLiteral("笛を吹く");
inline const QString kGiveSword = QStringLiteral("剣をやる");
// Four place names, the choices that fit the question in kMap.
inline const QString kBabon = QStringLiteral("バボン谷");
inline const QString kKeis = QStringLiteral("ケイス港");
inline const QString kChiyo = QStringLiteral("チヨ山");
inline const QString kPake = QStringLiteral("パケ草原");
// What the buttons read before any scene sets them.
inline const QString kCreatedCaption1 = QStringLiteral("話す");
inline const QString kCreatedCaption2 = QStringLiteral("逃げる");

// The scenes.
inline const QString kOpening1 = QStringLiteral("　人は何故生きているのだろう。\r　生きる意味とは何だろう。 ▼");
// Like kOpening1, it has a space before the ▼; the other texts that end in the mark have none.
inline const QString kOpening2 = QStringLiteral("　生きる意味を探しに行こう。\r　vizaは人に聞くために出かけました。 ▼");
inline const QString kHouse = QStringLiteral("　vizaの家の前だ。");
inline const QString kMap = QStringLiteral("　どこに行きますか？");
inline const QString kKaq = QStringLiteral("　カＱがいる。");
// Adjacent literals join with nothing between them, so this is one unbroken line; the split is
// only in the source.
inline const QString kKaqSpeech = QStringLiteral("カＱ「生物の存続は子孫の繁栄にある。その子孫の繁栄の根本は、そう、愛なんだよ。"
                                                 "神の愛と人の愛は大きく違う。だけど、人の愛は・・・」▼");
inline const QString kKaqTears = QStringLiteral("　自分の言葉に感動して泣いてしまいました。");
inline const QString kKanbar = QStringLiteral("　カンバーがいる。");
// Writes 始めから, while kNoSaveScreen and kUnreadableSaveScreen write はじめから; an exact comparison
// tells the two spellings apart.
inline const QString kGameOver = QStringLiteral("　ゲームオーバーです。ロードするか始めからやり直してください。");
// The valley is バボンの谷 in this speech but バボン谷 on the button in kBabon, so neither can be built
// from the other.
inline const QString kFluteGiven = QStringLiteral("カンバー「これをバボンの谷で吹くと仙人が現れることがある」");
inline const QString kNaccho = QStringLiteral("　ナッチョがいる。");
inline const QString kHermit = QStringLiteral("　仙人が現れた。");
// Scenes 41 to 45.
inline const std::array<QString, 5> kHermitTalk{
    QStringLiteral("仙人「生物は生まれた瞬間から死に向かって歩きはじめる。死はどのような生物にも同様に訪れる」▼"),
    QStringLiteral("仙人「人間が他の生物と違うのは、自分の将来の死を理解し、それに苦しむことじゃ」▼"),
    QStringLiteral("仙人「その苦しみを乗り越え、死ぬまでに何が出来るかを考えつづける。"
                   "それ自体が人間の生きる目的でありその結論が出る時が死ぬ時じゃ」▼"),
    QStringLiteral("仙人「おぬしがわしに会うまで、様々な人間に話を聞いたはずじゃ。"
                   "彼らの意見は何一つ間違っていない。じゃが完璧でもない」▼"),
    QStringLiteral("仙人「彼らも、そしてわしもお前もまだ過程なのじゃ。これからも考えつづけ、悩みつづけろ。"
                   "それこそが生きる意味じゃ」▼"),
};
inline const QString kHermitLeaves =
    QStringLiteral("　仙人は去っていきました。そしてvizaは生きる意味を見つけたような気がしました。▼");

// The verbs in place.
inline const QString kQuestion = QStringLiteral("viza「人はどうして生きているんだい？」");
inline const QString kLookHouse = QStringLiteral("　ここはバボン谷です。");
inline const QString kLookKaq =
    QStringLiteral("　カＱは詩人で、美しい言葉が好きです。彼なら生きる意味を知っているかもしれません。");
inline const QString kLookKaqMoved = QStringLiteral("　現在、別の世界に行っています。\r放っておきましょう。");
inline const QString kLookKanbar = QStringLiteral("　カンバーは荒くれものです。");
inline const QString kLookNaccho = QStringLiteral("　ナッチョは歴戦の戦士で落ち着いています。");
inline const QString kLookHermit = QStringLiteral("　仙人には深い知識があります。");
inline const QString kFluteBlown = QStringLiteral("　vizaは笛を吹いた。▼");
// The question, a \r, then the reply. Being joined at run time, it needs kQuestion initialised
// first, which its place above ensures; an edit to kQuestion changes all four texts built on it.
inline const QString kAskKaq = kQuestion + QStringLiteral("\rカＱ「人は愛するために生きているんだよ」▼");
// The one reply to a question that does not begin with kQuestion: the text opens with the
// character's own speech.
inline const QString kAskKaqMoved = QStringLiteral("カＱ「ヴァリョーシンが言いたかったのはつまり、・・・」\r　話になりません。");
inline const QString kAskKanbar = kQuestion + QStringLiteral("\rカンバー「生きるな。死ね」▼");
// Ends without ▼, unlike the other three texts built on kQuestion.
inline const QString kAskNaccho = kQuestion + QStringLiteral("\rナッチョ「お前はすいかだ」");
inline const QString kAskHermit = kQuestion + QStringLiteral("\r仙人「それはな、『人はどうして生きるか』を考えるためじゃ」▼");
inline const QString kHandOver = QStringLiteral("カンバー「いい剣だ。お前にこの笛をやろう」▼");
inline const QString kFightKanbar = QStringLiteral("カンバー「丸腰で俺に勝てると思うのか」▼");
// Speech and narration in one text, parted by \r, so both are expected on screen together.
inline const QString kWinSword = QStringLiteral("ナッチョ「みどころのある奴だ。俺の剣をやろう」\r剣を手に入れた。");

// The credits, slide by slide.
struct Slide {
    // Points to a string literal, which lasts as long as the program. Compare the characters, not
    // the pointers.
    const char *picture;
    QString text;
};
// The position is the slide's order, from 0 for ikiru to 9 for noth. An eleventh entry would not
// compile, but a missing one would leave a last slide with a null picture and an empty text.
inline const std::array<Slide, 10> kSlides{{
    {"ikiru", QStringLiteral("原作　　ユール・ペトラッキ")},
    {"home", QStringLiteral("シナリオ　　ハリソン岡")},
    {"map", QStringLiteral("構成　　ドミノ岡")},
    {"kq", QStringLiteral("イラスト　　マルコ岡")},
    {"kqn", QStringLiteral("作画原案　　トレア・ミゼルヌ")},
    {"nac", QStringLiteral("プログラム　　ペペ岡")},
    {"kam", QStringLiteral("デバック　　ティト岡")},
    {"kamk", QStringLiteral("チームリーダー　　カルロ岡\r　　　　　　　　　（Ｃ．Ｏｋａ）")},
    {"sen", QStringLiteral("企画・制作　　Quenz PROJECT")},
    {"noth", QStringLiteral("　　ＨＡＰＰＹ　ＥＮＤ\r　　「47q-@8wn」")},
}};
// A reference, not a copy: it names the text of kSlides[9], and follows whatever slide stands
// last.
inline const QString &kHappyEnd = kSlides.back().text;

// The window's own texts.
inline const QString kTitle = QStringLiteral("ぴ・こ・ぱ・ろ　モル・ケッタ");
// The same lines as texts::kVersion, which parts them with \r where this has \n.
inline const QString kVersionBox = QStringLiteral("ぴ・こ・ぱ・ろモル・ケッタ\n         Ver.1.10\n 1998.9.27");
inline const QString kNoSaveScreen = QStringLiteral("　セーブデータがありません。「はじめから」を選んでください。");
inline const QString kUnreadableSaveScreen =
    QStringLiteral("　セーブデータを読み込めませんでした。「はじめから」を選んでください。");
// The first sentence of kNoSaveScreen, without its indent and the advice after it;
// kUnreadableSaveBox stands to kUnreadableSaveScreen in the same way.
inline const QString kNoSaveBox = QStringLiteral("セーブデータがありません。");
inline const QString kUnreadableSaveBox = QStringLiteral("セーブデータを読み込めませんでした。");
inline const QString kSaveFailed = QStringLiteral("保存できませんでした。");
// Gives the cause that kSaveFailed leaves out: the game's folder cannot be written to and HOME is
// not set either.
inline const QString kNoUserFolder =
    QStringLiteral("ゲームのフォルダには書き込めず、ホームフォルダ（HOME）も設定されていないため、保存できる場所がありません。");
inline const QString kReadmeMissing = QStringLiteral("readme.html が見つかりません。");
// Announces a page to open by hand, but the page's address is not part of this constant.
inline const QString kBrowserFailed = QStringLiteral("ブラウザを開けませんでした。次のページを直接開いてください。");
// The browser page's own texts.
inline const QString kSavesWillNotLast =
    QStringLiteral("このブラウザには保存できません。ページを閉じると、セーブデータは残りません。");

// What a screen reader and the game's own voice hear beside the texts.
inline const QString kTitleLine =
    QStringLiteral("スペースキーで保存したゲームを呼び出します。F10キーでメニュー、F1キーでキーの一覧を開きます。");
inline const QString kWaitCue = QStringLiteral("次へ");
// Fragments rather than whole texts: kChoicesLead, kLook, kChoiceSeparator and kAsk joined in turn
// read 選択肢：見る、聞く.
inline const QString kChoicesLead = QStringLiteral("選択肢：");
inline const QString kChoiceSeparator = QStringLiteral("、");
inline const QString kFocusedLead = QStringLiteral("選択中のボタン：");
inline const QString kSaved = QStringLiteral("保存しました");
inline const QString kCopied = QStringLiteral("コピーしました");
inline const QString kVoiceOn = QStringLiteral("ゲームの声で読み上げます");
inline const QString kVoiceOff = QStringLiteral("ゲームの声を止めます");
// Ends in a full stop, which the short notices from kSaved to kVoiceOff do without.
inline const QString kNoVoice = QStringLiteral("読み上げに使える音声がありません。");
// Twelve lines with eleven breaks and none at the end. Save and Load share a line, parted by a
// full-width space.
inline const QString kKeysBox = QStringLiteral("キーの一覧\n"
                                               "Tab、Shift+Tab：ボタンを選ぶ\n"
                                               "スペース、Enter：ボタンを押す、文章を先へ進める\n"
                                               "1～4：上から1～4番目のボタンを押す\n"
                                               "R：いまの画面をもう一度読み上げる\n"
                                               "H：これまでの文章\n"
                                               "V：ゲームの声で読み上げる、止める\n"
                                               "Ctrl+C：文章をコピー\n"
                                               "Ctrl+S：保存　Ctrl+L：呼出\n"
                                               "Ctrl+E：終了\n"
                                               "F10：メニュー\n"
                                               "F1：この一覧");
inline const QString kHistoryTitle = QStringLiteral("これまでの文章");
inline const QString kHistoryEmpty = QStringLiteral("まだ文章はありません。");
inline const QString kClose = QStringLiteral("閉じる");

} // namespace golden
