/*
 * Cuts each language's text into blocks at line ends and gathers the blocks by position, so group
 * 0 holds the first block of every language. Split checks that all texts are long enough, derives
 * the number of blocks from the shortest one, and hands over to SplitLocalizedString, which has
 * SplitString cut each text. Lengths are counted by skipping UTF-8 continuation bytes.
 */
#include "data/TextSplitterForNativeAd.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>

namespace catalogue {
namespace {

bool IsContinuationByte(char byte) {
    // Continuation bytes have the bit form 10xxxxxx. In "é" (C3 A9) only C3 fails this test, so
    // the two bytes count as one character.
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

// Byte offset of every character. A stray byte that is not a continuation byte counts as a
// character of its own, so damaged text is still cut without throwing.
std::vector<std::size_t> CharacterStarts(std::string_view text) {
    std::vector<std::size_t> starts;
    starts.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!IsContinuationByte(text[i])) {
            starts.push_back(i);
        }
    }
    return starts;
}

std::size_t CharacterCount(std::string_view text) {
    return static_cast<std::size_t>(
        std::ranges::count_if(text, [](char byte) { return !IsContinuationByte(byte); }));
}

}  // namespace

LocalizedGroups TextSplitterForNativeAd::Split(const std::vector<LocalizedString>& textToSplit,
                                               int minIndexToStartSplit) {
    if (minIndexToStartSplit < 1) {
        throw std::invalid_argument("text split needs a minimum block length of at least 1, got " +
                                    std::to_string(minIndexToStartSplit));
    }
    // The empty list needs its own test: CanBeSplitted is true for it, and GetIndexOfShortestText
    // would then supply -1 as an index.
    if (textToSplit.empty() || !CanBeSplitted(textToSplit, minIndexToStartSplit)) {
        return {textToSplit};
    }
    const auto shortest = static_cast<std::size_t>(GetIndexOfShortestText(textToSplit));
    // At least 2 here, since every text has twice the minimum: a shortest text of 250 characters
    // with a minimum of 100 gives 250 / 100 = 2.
    const std::size_t count =
        CharacterCount(textToSplit[shortest].Item) / static_cast<std::size_t>(minIndexToStartSplit);
    return SplitLocalizedString(textToSplit, static_cast<int>(count));
}

bool TextSplitterForNativeAd::CanBeSplitted(const std::vector<LocalizedString>& textToSplit,
                                            int minIndexToStartSplit) {
    // Widened before doubling, so a large minimum does not overflow int.
    const auto needed = 2 * static_cast<long long>(minIndexToStartSplit);
    return std::ranges::all_of(textToSplit, [needed](const LocalizedString& entry) {
        return static_cast<long long>(CharacterCount(entry.Item)) >= needed;
    });
}

int TextSplitterForNativeAd::GetIndexOfShortestText(
    const std::vector<LocalizedString>& textToSplit) {
    int shortest = -1;
    std::size_t shortestLength = 0;
    for (std::size_t i = 0; i < textToSplit.size(); ++i) {
        const std::size_t length = CharacterCount(textToSplit[i].Item);
        if (shortest < 0 || length < shortestLength) {
            shortest = static_cast<int>(i);
            shortestLength = length;
        }
    }
    return shortest;
}

LocalizedGroups TextSplitterForNativeAd::SplitLocalizedString(
    const std::vector<LocalizedString>& textToSplit, int countOfSplit) {
    if (countOfSplit <= 0) {
        return {};
    }
    LocalizedGroups groups(static_cast<std::size_t>(countOfSplit));
    for (const LocalizedString& entry : textToSplit) {
        std::vector<std::string> pieces = SplitString(entry.Item, countOfSplit);
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            // The index stays within groups because SplitString returns at most countOfSplit
            // pieces.
            groups[i].push_back({entry.Language, std::move(pieces[i])});
        }
    }
    return groups;
}

std::vector<std::string> TextSplitterForNativeAd::SplitString(std::string_view textToSplit,
                                                              int countOfSplit) {
    if (countOfSplit < 1) {
        throw std::invalid_argument("a text is cut into at least 1 piece, asked for " +
                                    std::to_string(countOfSplit));
    }
    const std::vector<std::size_t> starts = CharacterStarts(textToSplit);
    const std::size_t length = starts.size();
    // For "ab\ncd\nef" and 2 pieces, length is 8 and step is 4. The search starts at "d", finds
    // the line end at character 5 and cuts off "ab\ncd\n". The next position is 5 + 1 + 4 = 10,
    // past the end, so "ef" becomes the last piece.
    const std::size_t step = length / static_cast<std::size_t>(countOfSplit);
    std::vector<std::string> pieces;
    std::size_t pieceStartByte = 0;
    std::size_t position = step;
    // Each piece cut here has at least step + 1 characters, which is more than length /
    // countOfSplit. There are therefore fewer than countOfSplit cuts, and the tail brings the
    // total to countOfSplit at most.
    while (position < length) {
        const std::size_t newlineByte = textToSplit.find('\n', starts[position]);
        if (newlineByte == std::string_view::npos) {
            break;  // no later line end, so no later cut either
        }
        pieces.emplace_back(textToSplit.substr(pieceStartByte, newlineByte + 1 - pieceStartByte));
        pieceStartByte = newlineByte + 1;
        // A line end is one byte and always starts a character.
        const auto newline = static_cast<std::size_t>(
            std::ranges::lower_bound(starts, newlineByte) - starts.begin());
        position = newline + 1 + step;
    }
    // Added without a test, so the result has at least one piece, an empty one for an empty text.
    pieces.emplace_back(textToSplit.substr(pieceStartByte));
    return pieces;
}

}  // namespace catalogue
