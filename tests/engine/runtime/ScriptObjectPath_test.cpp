/*
 * Checks how a textual path through a scene is parsed into segments, how those segments select an
 * object, and how an object is turned back into a path. Malformed text is refused by Parse with an
 * exception, while a well-formed path that matches nothing gives a null pointer and, on request, a
 * sentence saying where the walk stopped. The lookup tests share one small scene built before each
 * test, whose repeated names and late matches make counting and backtracking visible.
 */
#include "engine/runtime/ScriptObjectPath.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Scene.h"
#include "tests/support/CaseNames.h"

namespace engine {
namespace {

using Segment = ScriptObjectPath::Segment;

TEST(ScriptObjectPathTest, ReadsNamesIndicesAndWildcards) {
    const ScriptObjectPath path = ScriptObjectPath::Parse("PageCanvas[2]/*/Card/Name[10]");
    EXPECT_EQ(path.Text(), "PageCanvas[2]/*/Card/Name[10]");
    // A wildcard is stored as an empty name, which cannot clash with a real name because Parse
    // refuses empty ones. A segment without brackets gets index 0, so Card and Card[0] mean the
    // same object.
    EXPECT_EQ(path.Segments(),
              (std::vector<Segment>{{"PageCanvas", 2}, {"", 0}, {"Card", 0}, {"Name", 10}}));
}

struct BadPathCase {
    const char* name;
    const char* text;
    const char* problem;
};

class ScriptObjectPathBadTest : public ::testing::TestWithParam<BadPathCase> {};

TEST_P(ScriptObjectPathBadTest, SaysWhatIsWrong) {
    try {
        ScriptObjectPath::Parse(GetParam().text);
        FAIL() << "no error for " << GetParam().text;
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), GetParam().problem);
    }
}

// The index cases sit just outside the accepted range: -1 is below 0 and 100001 is one past the
// limit. An empty name is reported without quoting the segment, since there is nothing to show.
INSTANTIATE_TEST_SUITE_P(
    ScriptObjectPath, ScriptObjectPathBadTest,
    ::testing::Values(
        BadPathCase{"Empty", "", "the object path is empty"},
        BadPathCase{"EmptyName", "A//B", "a name between '/' is empty"},
        BadPathCase{"TrailingSlash", "A/", "a name between '/' is empty"},
        BadPathCase{"NoName", "[1]", "'[1]' is not a name or Name[N]"},
        BadPathCase{"IndexedWildcard", "*[1]", "'*[1]' is not a name or Name[N]"},
        BadPathCase{"StrayBracket", "A]", "'A]' is not a name or Name[N]"},
        BadPathCase{"UnclosedIndex", "A[1", "'A[1' wants an index from 0 to 100000 in brackets"},
        BadPathCase{"EmptyIndex", "A[]", "'A[]' wants an index from 0 to 100000 in brackets"},
        BadPathCase{"NegativeIndex", "A[-1]",
                    "'A[-1]' wants an index from 0 to 100000 in brackets"},
        BadPathCase{"HugeIndex", "A[100001]",
                    "'A[100001]' wants an index from 0 to 100000 in brackets"},
        BadPathCase{"TextAfterIndex", "A[1]x",
                    "'A[1]x' wants an index from 0 to 100000 in brackets"}),
    testsupport::ByName());

class ScriptObjectPathFindTest : public ::testing::Test {
protected:
    // Canvas/Item, Canvas/Item (the second), Canvas/Item[1]/Label; Other/Page/Label.
    void SetUp() override {
        // Creation order matters here. Spacer stands between the two Items, so the second Item is
        // the third child yet has index 1, which tells counting by name apart from counting
        // children.
        GameObject& canvas = scene.CreateObject("Canvas");
        first = &scene.CreateObject("Item", &canvas);
        scene.CreateObject("Spacer", &canvas);
        second = &scene.CreateObject("Item", &canvas);
        secondLabel = &scene.CreateObject("Label", second);
        GameObject& other = scene.CreateObject("Other");
        page = &scene.CreateObject("Page", &other);
        pageLabel = &scene.CreateObject("Label", page);
    }

    // A null problem asks for the object alone. Text that does not parse throws out of this helper
    // instead of returning null.
    GameObject* Find(const char* text, std::string* problem = nullptr) {
        return ScriptObjectPath::Parse(text).Find(scene, problem);
    }

    Scene scene;
    GameObject* first = nullptr;
    GameObject* second = nullptr;
    GameObject* secondLabel = nullptr;
    GameObject* page = nullptr;
    GameObject* pageLabel = nullptr;
};

TEST_F(ScriptObjectPathFindTest, IndexCountsSiblingsOfTheSameName) {
    EXPECT_EQ(Find("Canvas/Item"), first);
    EXPECT_EQ(Find("Canvas/Item[0]"), first);
    EXPECT_EQ(Find("Canvas/Item[1]"), second);
    EXPECT_EQ(Find("Canvas/Item[1]/Label"), secondLabel);
}

TEST_F(ScriptObjectPathFindTest, WildcardTriesEveryObjectUntilTheRestMatches) {
    // The first Item has no Label: the search goes on to the second.
    EXPECT_EQ(Find("Canvas/*/Label"), secondLabel);
    EXPECT_EQ(Find("*/Page/Label"), pageLabel);
    // Two objects fit this path, Canvas/Item[1]/Label and Other/Page/Label. The one under the root
    // created first wins.
    EXPECT_EQ(Find("*/*/Label"), secondLabel);
}

TEST_F(ScriptObjectPathFindTest, FindsInactiveObjectsButNotDestroyedOnes) {
    second->SetActive(false);
    EXPECT_EQ(Find("Canvas/Item[1]/Label"), secondLabel);
    // The lookup passes over a destroyed object at once, so the second Item moves up from index 1
    // to index 0.
    scene.Destroy(*first);
    EXPECT_EQ(Find("Canvas/Item"), second);
}

TEST_F(ScriptObjectPathFindTest, ProblemSaysWhereThePathEnds) {
    struct Case {
        const char* path;
        const char* problem;
    };
    // Item[2] asks for a third Item where two exist, so the message gives the count. The list of
    // names shows Item once although two siblings carry it.
    for (const Case& c : {
             Case{"Nothing", "no 'Nothing' at the scene root (names there: Canvas, Other)"},
             Case{"Canvas/Item[1]/Caption",
                  "no 'Caption' under Canvas/Item[1] (names there: Label)"},
             Case{"Canvas/Item[2]", "only 2 'Item' under Canvas (names there: Item, Spacer)"},
             Case{"Other/Page/Label/*",
                  "no object matching the rest of the path under Other/Page/Label (names there: "
                  "none)"},
         }) {
        std::string problem;
        EXPECT_EQ(Find(c.path, &problem), nullptr) << c.path;
        EXPECT_EQ(problem, c.problem) << c.path;
    }
}

TEST_F(ScriptObjectPathFindTest, OfGivesThePathBack) {
    // Index 0 is left out of the text, so the first of several namesakes gets the plain name.
    EXPECT_EQ(ScriptObjectPath::Of(*first), "Canvas/Item");
    EXPECT_EQ(ScriptObjectPath::Of(*secondLabel), "Canvas/Item[1]/Label");
    EXPECT_EQ(Find(ScriptObjectPath::Of(*secondLabel).c_str()), secondLabel);
}

}  // namespace
}  // namespace engine
