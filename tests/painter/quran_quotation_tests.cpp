// The booklet's Quranic quotations against the Uthmani text of quran-json:
// every verse the booklet quotes is kept, whole, in quran_verses.txt (written
// by tools/quran_verses.py), and every quotation must be those words
// letter for letter. Only the edges of a quotation may differ, as a printed
// Quran's do: consecutive verses are parted by the end-of-verse sign with the
// verse's number, and a quotation does not begin with a shadda that the
// word before it, left out, brought about, nor with the sign ۞ that divides
// a mushaf into parts: on its own in a booklet it reads as a stray star.
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

namespace {

const QString SourceDir = QStringLiteral(TT_SOURCE_DIR);
constexpr char16_t Shadda = 0x0651;
constexpr char16_t EndOfVerse = 0x06DD;
constexpr char16_t RubElHizb = 0x06DE;

QStringList linesOf(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
}

QStringList wordsOf(const QString& text) {
    return text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

using VerseKey = std::pair<int, int>;

std::map<VerseKey, QString> quranVerses() {
    std::map<VerseKey, QString> verses;
    static const QRegularExpression line(QStringLiteral("^(\\d+):(\\d+)\\t(.+)$"));
    for (const QString& l :
         linesOf(SourceDir + QStringLiteral("/tests/painter/quran_verses.txt"))) {
        const QRegularExpressionMatch m = line.match(l);
        if (m.hasMatch()) {
            verses[{m.captured(1).toInt(), m.captured(2).toInt()}] = m.captured(3);
        }
    }
    return verses;
}

QString arabicIndic(int number) {
    QString digits = QString::number(number);
    for (QChar& c : digits) {
        c = QChar(0x0660 + c.digitValue());
    }
    return digits;
}

struct Quotation {
    QString where; // file and reference, for the failure message
    int sura = 0;
    int first = 0;
    int last = 0;
    int keptWords = 0; // 0: the whole of the verses
    bool keepsEnd = false;
    QString text;
};

// A comment "# s:v", "# s:v-w" or "# s:v (first|last part, its first|last N
// words)" stands on the line before each quotation.
std::vector<Quotation> quotationsIn(const QString& file) {
    static const QRegularExpression reference(QStringLiteral(
        "^#\\s*(\\d+):(\\d+)(?:-(\\d+))?(?:\\s*\\((first|last) part, its (?:first|last) (\\d+) "
        "words\\))?"));
    std::vector<Quotation> found;
    const QStringList lines = linesOf(SourceDir + QStringLiteral("/assets/booklet/") + file);
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        const QRegularExpressionMatch m = reference.match(lines[i]);
        if (!m.hasMatch()) {
            continue;
        }
        Quotation q;
        q.where = file + QStringLiteral(" ") + lines[i];
        q.sura = m.captured(1).toInt();
        q.first = m.captured(2).toInt();
        q.last = m.captured(3).isEmpty() ? q.first : m.captured(3).toInt();
        q.keptWords = m.captured(5).toInt();
        q.keepsEnd = m.captured(4) == QStringLiteral("last");
        EXPECT_TRUE(lines[i + 1].startsWith(QStringLiteral("@arabic ")))
            << q.where.toStdString() << " is not followed by its verse";
        q.text = lines[i + 1].mid(8).trimmed();
        found.push_back(q);
    }
    return found;
}

// The words a quotation must have, from the Quran's text.
QStringList expectedWords(const Quotation& q, const std::map<VerseKey, QString>& quran) {
    QStringList words;
    for (int verse = q.first; verse <= q.last; ++verse) {
        const auto it = quran.find({q.sura, verse});
        if (it == quran.end()) {
            ADD_FAILURE() << q.where.toStdString() << ": " << q.sura << ":" << verse
                          << " is not in the fixture; run tools/quran_verses.py";
            return {};
        }
        words += wordsOf(it->second);
        if (q.last > q.first) {
            words += QChar(EndOfVerse) + arabicIndic(verse);
        }
    }
    if (q.keptWords > 0) {
        words = q.keepsEnd ? words.mid(words.size() - q.keptWords) : words.mid(0, q.keptWords);
    }
    if (!words.isEmpty() && words.front().startsWith(QChar(RubElHizb))) {
        words.front().remove(0, 1);
    }
    // A shadda among the marks of the first letter came from the word before it.
    if (!words.isEmpty()) {
        QString& first = words.front();
        for (qsizetype i = 1; i < first.size() && first[i].isMark(); ++i) {
            if (first[i] == QChar(Shadda)) {
                first.remove(i, 1);
                break;
            }
        }
    }
    return words;
}

std::vector<Quotation> allQuotations() {
    std::vector<Quotation> all;
    for (const char* file : {"section1.txt", "section2.txt"}) {
        const std::vector<Quotation> some = quotationsIn(QString::fromLatin1(file));
        all.insert(all.end(), some.begin(), some.end());
    }
    return all;
}

TEST(QuranQuotations, AreTheQuranJsonTextLetterForLetter) {
    const std::map<VerseKey, QString> quran = quranVerses();
    ASSERT_FALSE(quran.empty());
    const std::vector<Quotation> quotations = allQuotations();
    ASSERT_FALSE(quotations.empty());
    for (const Quotation& q : quotations) {
        EXPECT_EQ(wordsOf(q.text).join(QLatin1Char(' ')).toStdString(),
                  expectedWords(q, quran).join(QLatin1Char(' ')).toStdString())
            << q.where.toStdString();
    }
}

// The rules above, on quotations made for the purpose, so that a rule that
// let everything through would show.
TEST(QuranQuotations, EdgeRulesAcceptOnlyAPrintedQuransForms) {
    const std::map<VerseKey, QString> quran = {
        {{3, 1}, QStringLiteral("الٓمٓ")},
        {{3, 2}, QStringLiteral("ٱللَّهُ لَآ إِلَٰهَ")},
        {{73, 9}, QStringLiteral("رَّبُّ ٱلۡمَشۡرِقِ")},
        {{21, 87}, QStringLiteral("فِي ٱلظُّلُمَٰتِ أَن لَّآ إِلَٰهَ")},
        {{20, 111}, QStringLiteral("۞وَعَنَتِ ٱلۡوُجُوهُ")},
    };
    const struct {
        Quotation q;
        QString text;
    } cases[] = {
        {{"3:1-2", 3, 1, 2, 0, false, {}},
         QStringLiteral("الٓمٓ ۝١ ٱللَّهُ لَآ إِلَٰهَ ۝٢")},
        {{"73:9", 73, 9, 9, 0, false, {}}, QStringLiteral("رَبُّ ٱلۡمَشۡرِقِ")},
        {{"21:87 last", 21, 87, 87, 2, true, {}}, QStringLiteral("لَآ إِلَٰهَ")},
        {{"21:87 first", 21, 87, 87, 2, false, {}}, QStringLiteral("فِي ٱلظُّلُمَٰتِ")},
        {{"20:111", 20, 111, 111, 0, false, {}}, QStringLiteral("وَعَنَتِ ٱلۡوُجُوهُ")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(expectedWords(c.q, quran).join(QLatin1Char(' ')), c.text)
            << c.q.where.toStdString();
    }
    // Verses run together without their sign, a borrowed shadda, or the
    // division sign kept, differ.
    EXPECT_NE(expectedWords(cases[4].q, quran).join(QLatin1Char(' ')),
              QStringLiteral("۞وَعَنَتِ ٱلۡوُجُوهُ"));
    EXPECT_NE(expectedWords(cases[0].q, quran).join(QLatin1Char(' ')),
              QStringLiteral("الٓمٓ ٱللَّهُ لَآ إِلَٰهَ"));
    EXPECT_NE(expectedWords(cases[2].q, quran).join(QLatin1Char(' ')), QStringLiteral("لَّآ إِلَٰهَ"));
}

} // namespace
