#include "dialogues/pass_phrase.h"

#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

#include <vector>

// The phrase's parts by their own names, in this file only (it is compiled in
// a batch with other tests).
namespace pass_phrase_test {
using namespace PassPhrase;

namespace {

// Two words of six and five Russian letters, then the code: two digits, three
// Latin letters, three digits, a Cyrillic letter, two Latin letters, two digits,
// two Latin letters, a digit.
const QRegularExpression kRightShape(QStringLiteral(
    "^[А-Яа-я]{6} [А-Яа-я]{5}[0-9]{2}[A-Za-z]{3}[0-9]{3}[А-Яа-я][A-Za-z]{2}[0-9]{2}[A-Za-z]{2}[0-9]$"));

QString tail(const QString &phrase) { return phrase.mid(12); }

// Positions in the code where two codes of the same length differ.
std::vector<int> differences(const QString &a, const QString &b)
{
    std::vector<int> at;
    for (int i = 0; i < a.size(); ++i)
        if (a[i] != b[i])
            at.push_back(i);
    return at;
}

bool isLatin(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

}  // namespace

TEST(PassPhrase, RightPhraseHasTheWordsAndTheCode)
{
    EXPECT_EQ(Right.size(), 28);
    EXPECT_TRUE(kRightShape.match(Right).hasMatch()) << qPrintable(Right);
    EXPECT_EQ(Right.left(12), Words);
}

TEST(PassPhrase, DecoysKeepTheWordsAndTheLengthAndAreAllDifferent)
{
    const QStringList all = {Right, Decoy1, Decoy2, Decoy3, Decoy4};
    for (const QString &phrase : all) {
        EXPECT_EQ(phrase.size(), 28) << qPrintable(phrase);
        EXPECT_EQ(phrase.left(12), Right.left(12)) << qPrintable(phrase);
        EXPECT_FALSE(phrase.mid(12).contains(u' ')) << qPrintable(phrase);
        EXPECT_EQ(all.count(phrase), 1) << qPrintable(phrase);
    }
}

TEST(PassPhrase, FirstDecoyChangesTheThirdLetterAndTheLastDigit)
{
    const QString code = tail(Decoy1);
    EXPECT_EQ(differences(tail(Right), code), (std::vector<int>{4, 15}));
    EXPECT_TRUE(isLatin(code[4]));
    EXPECT_TRUE(isDigit(code[15]));
    EXPECT_TRUE(kRightShape.match(Decoy1).hasMatch()) << qPrintable(Decoy1);
}

TEST(PassPhrase, SecondDecoySwapsTheNumbersLastTwoDigits)
{
    const QString right = tail(Right), code = tail(Decoy2);
    EXPECT_EQ(differences(right, code), (std::vector<int>{6, 7}));
    EXPECT_EQ(code[6], right[7]);
    EXPECT_EQ(code[7], right[6]);
    EXPECT_TRUE(kRightShape.match(Decoy2).hasMatch()) << qPrintable(Decoy2);
}

TEST(PassPhrase, ThirdDecoyChangesTheFirstOfTheLastTwoLetters)
{
    const QString code = tail(Decoy3);
    EXPECT_EQ(differences(tail(Right), code), (std::vector<int>{13}));
    EXPECT_TRUE(isLatin(code[13]));
    EXPECT_TRUE(kRightShape.match(Decoy3).hasMatch()) << qPrintable(Decoy3);
}

TEST(PassPhrase, FourthDecoySwapsDropsALetterAndSlipsInADigit)
{
    const QString right = tail(Right), code = tail(Decoy4);
    // digits and letters up to the number's first digit, then its last two swapped,
    // the Cyrillic letter, the pair without its first letter, the two digits,
    // one more digit, and the rest as it was
    const QString expected = right.left(6) + right[7] + right[6] + right[8] + right.mid(10, 3) + code[12]
                             + right.mid(13);
    EXPECT_EQ(code, expected) << qPrintable(code) << " vs " << qPrintable(expected);
    EXPECT_TRUE(isDigit(code[12]));
    EXPECT_NE(right[6], right[7]);  // else the swap would change nothing
}

}  // namespace pass_phrase_test
