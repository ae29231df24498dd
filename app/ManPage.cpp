/*
 * Builds the manual page as one roff string, from top to bottom. Text writes the fixed sections
 * and leaves the option tables to AddOptions and single entries to AddTagged, which both append to
 * the same string. Inserted values go through Escaped, while the literals written straight into
 * the page already carry their roff escapes; escaping those again would print the backslashes.
 */
#include "app/ManPage.h"

#include "app/AppOptions.h"
#include "engine/runtime/ApplicationOptions.h"

namespace catalogue {
namespace {
// Writes one tagged paragraph per option: the name in bold, the value's name in italics if there
// is one, then the help on a line of its own. The names are escaped before the font codes go round
// them, or Escaped would turn the codes into visible text.
void AddOptions(std::string& page, const std::vector<engine::ExtraOption>& options) {
    for (const engine::ExtraOption& option : options) {
        page += ".TP\n\\fB" + ManPage::Escaped(option.name) + "\\fR";
        if (!option.valueName.empty()) {
            page += " \\fI" + ManPage::Escaped(option.valueName) + "\\fR";
        }
        page += "\n" + ManPage::Escaped(option.help) + "\n";
    }
}

void AddTagged(std::string& page, const std::string& tag, const std::string& text) {
    page += ".TP\n.B " + ManPage::Escaped(tag) + "\n" + ManPage::Escaped(text) + "\n";
}
}  // namespace

std::string ManPage::Escaped(const std::string& text) {
    std::string result;
    // Only the first character needs this, since line breaks become spaces below and no later
    // character can start a line. The added mark prints nothing: .x becomes \&.x and still shows
    // as .x on the page.
    if (!text.empty() && (text.front() == '.' || text.front() == '\'')) {
        result = "\\&";
    }
    for (const char c : text) {
        if (c == '\\') {
            result += "\\e";
        } else if (c == '-') {
            // A bare - may be set as a hyphen; escaped, --scene becomes \-\-scene and keeps its
            // minus signs.
            result += "\\-";
        } else if (c == '\n') {
            result += ' ';  // one line per text; a line break could start a request
        } else {
            result += c;
        }
    }
    return result;
}

std::string ManPage::Text(const std::string& version, const std::vector<std::string>& scenes) {
    std::string page = ".TH ADDON_CATALOGUE 6 \"\" \"addon-catalogue " + Escaped(version) +
                       "\" \"Games\"\n"
                       ".SH NAME\n"
                       "addon_catalogue \\- browse game add\\-ons, unlock them and hand them to "
                       "the game\n"
                       ".SH SYNOPSIS\n"
                       ".B addon_catalogue\n"
                       "[\\fIoptions\\fR]\n"
                       ".SH DESCRIPTION\n"
                       "Add\\-on Catalogue lists game add\\-ons as cards. A user opens an "
                       "add\\-on's page with its description and pictures, unlocks the add\\-on by "
                       "watching an ad (the ad networks are simulated), waits while the add\\-on "
                       "file is prepared and hands it to the game with the desktop's open\\-with "
                       "program. Runs in a window, or headless for scripted runs and tests.\n"
                       ".SH OPTIONS\n";
    AddOptions(page, engine::ApplicationOptions::EngineOptions());
    AddOptions(page, AppExtraOptions());
    AddOptions(page, engine::ApplicationOptions::InformationOptions());
    page += ".SH SCENES\n";
    std::string names;
    for (const std::string& scene : scenes) {
        // The separator goes before each name but the first, so app and demo give "app, demo" with
        // both names in bold.
        names += (names.empty() ? "" : ", ") + ("\\fB" + Escaped(scene) + "\\fR");
    }
    page += "The scenes that \\fB\\-\\-scene\\fR starts: " + names +
            " (default \\fBapp\\fR, the catalogue).\n"
            ".SH KEYS\n" +
            Escaped(engine::ApplicationOptions::WindowKeys) +
            "\n"
            ".SH ENVIRONMENT\n";
    AddTagged(page, "CATALOGUE_ASSETS_DIR",
              "the packaged assets' folder, in place of the installed one");
    AddTagged(page, "CATALOGUE_FONT_DIR",
              "the folder of DejaVuSans.ttf and DejaVuSans-Bold.ttf, in place of the system's");
    AddTagged(page, "XDG_DATA_HOME",
              std::string("holds the data folder, ") + AppFolderName + " (default ~/.local/share)");
    page += ".SH FILES\n";
    AddTagged(page, std::string("$XDG_DATA_HOME/") + AppFolderName,
              "preferences, progress and prepared add-on files");
    AddTagged(page, std::string("/usr/share/") + AppFolderName + "/assets",
              "the packaged catalogue, pictures, settings and sounds; an install under another "
              "prefix keeps them in the share folder beside its bin folder");
    page +=
        ".SH EXIT STATUS\n"
        "0 on success; 1 when a headless run logged an error; 2 for an option that cannot be "
        "used.\n";
    return page;
}

}  // namespace catalogue
