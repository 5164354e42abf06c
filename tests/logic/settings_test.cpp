// settings.ini: what a player's file may hold, and saving it without losing anything.
#include "core/paths.h"
#include "core/settings.h"
#include "core/state.h"
#include "harness/sim.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace {

// A sandbox with a config folder of its own; returns the settings file's path.
std::string config_sandbox() {
    // Pointing XDG_CONFIG_HOME into the fresh sandbox keeps settings_file() inside it. The odslona
    // folder is made so a file can be written there at once.
    std::string root = make_sandbox({});
    setenv("XDG_CONFIG_HOME", (root + "/config").c_str(), 1);
    mkdir((root + "/config").c_str(), 0755);
    mkdir((root + "/config/odslona").c_str(), 0755);
    return settings_file();
}

void write_file(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::string names_in_play() {
    std::string list;
    // Joins the active names with '|', so a wrong player_count shows as a different string.
    for (int i = 0; i < player_count; i++) list += (i ? "|" : "") + player_names[i];
    return list;
}

// Starts from the defaults each time, so a case passes only if the file itself sets the values.
// Returns whatever load_settings wrote to stderr.
std::string loaded(const std::string& path, const std::string& text) {
    reset_game_state();
    write_file(path, text);
    testing::internal::CaptureStderr();
    load_settings();
    return testing::internal::GetCapturedStderr();
}

}  // namespace

TEST(Settings, GoodFilesSetEveryKey) {
    std::string path = config_sandbox();
    // The rows show that spaces around keys, values and commas are trimmed, and that the case of
    // keys and values is ignored (TURN_TIME, Longest). CRLF endings, a leading UTF-8 BOM, '#' and
    // ';' comments, a section header, blank lines and a capital X in the size are all accepted.
    // Absent keys keep the defaults: gr.A|gr.B|gr.C, normal, sound on, windowed, 1024x768.
    struct Case { const char* file; const char* names; int turn_time; bool sound, full; int w, h; } cases[] = {
        {"players = Ala, Ola, Ela\nturn_time = long\nsound = off\nfullscreen = yes\nwindow = 1600x1200\n",
         "Ala|Ola|Ela", turn_time_long, false, true, 1600, 1200},
        {"players = Zośka\n", "Zośka", turn_time_normal, true, false, 1024, 768},
        {"players=Łukasz ,  Ćma\r\nTURN_TIME = Longest\r\n", "Łukasz|Ćma", turn_time_longest, true, false, 1024, 768},
        {"\xEF\xBB\xBF# comment\n; another\n[odslona]\n\nsound = on\nwindow = 800X600", "gr.A|gr.B|gr.C",
         turn_time_normal, true, false, 800, 600},
        {"players = Żaneta-Maria, O'Neil, Jan Paweł 2\n", "Żaneta-Maria|O'Neil|Jan Paweł 2", turn_time_normal, true,
         false, 1024, 768},
        {"", "gr.A|gr.B|gr.C", turn_time_normal, true, false, 1024, 768},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // A good file must print nothing.
        EXPECT_EQ(loaded(path, c.file), "");
        EXPECT_EQ(names_in_play(), c.names);
        EXPECT_EQ(turn_time_setting, c.turn_time);
        EXPECT_EQ(sound_setting, c.sound);
        EXPECT_EQ(fullscreen_setting, c.full);
        EXPECT_EQ(window_width, c.w);
        EXPECT_EQ(window_height, c.h);
    }
}

TEST(Settings, EachWrongLineKeepsTodaysValueAndSaysSoInOneLine) {
    std::string path = config_sandbox();
    // Each message names the line number and quotes the value. For turn_time it also lists the
    // allowed values and the one in use.
    struct Case { const char* line; const char* said; } cases[] = {
        {"players = Ala, Ola, Ela, Ula", ":1: wrong players 'Ala, Ola, Ela, Ula'"},
        {"players = ", ":1: wrong players ''"},
        {"players = Ala,,Ela", "wrong players"},
        {"players = Ala, Ola,", "wrong players"},
        {"players = Aleksandrowicz1", "wrong players"},  // 13 letters
        {"players = Ala, <b>", "wrong players"},
        {"players = Ala\xC5", "wrong players"},           // a broken UTF-8 letter
        {"players = \xE2\x82\xAC", "wrong players"},       // a sign the game's font does not draw
        {"turn_time = slow", ":1: wrong turn_time 'slow' (normal, long or longest; the game uses normal)"},
        {"sound = 1", "wrong sound '1'"},
        {"fullscreen = on", "wrong fullscreen 'on'"},
        {"window = 0x0", "wrong window"},
        {"window = 1024x768x2", "wrong window"},
        {"window = -1024x768", "wrong window"},
        {"window = 99999999999x768", "wrong window"},
        {"window = big", "wrong window"},
        {"volume = 11", ":1: unknown setting 'volume'; left out"},
        {"players Ala", ":1: not a 'key = value' line; left out"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // The newline added here makes each case one complete line.
        std::string said = loaded(path, std::string(c.line) + "\n");
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
        EXPECT_NE(said.find(path), std::string::npos) << said;
        // Exactly one newline: one wrong line gives one message line.
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_EQ(names_in_play(), "gr.A|gr.B|gr.C");
        EXPECT_EQ(turn_time_setting, turn_time_normal);
        EXPECT_TRUE(sound_setting);
        EXPECT_FALSE(fullscreen_setting);
        // Width and height are packed into one number, so a mismatch in either fails a single
        // check: 1024 * 10000 + 768 = 10240768.
        EXPECT_EQ(window_width * 10000 + window_height, 1024 * 10000 + 768);
    }
    // The good lines around a wrong one still count.
    std::string said = loaded(path, "players = Ala, Ola\nturn_time = forever\nsound = off\n");
    EXPECT_NE(said.find(":2: wrong turn_time"), std::string::npos) << said;
    EXPECT_EQ(names_in_play(), "Ala|Ola");
    EXPECT_FALSE(sound_setting);
}

TEST(Settings, AFileThatCannotBeReadGivesTodaysGameAndIsNotSavedOver) {
    std::string path = config_sandbox();
    // The empty text goes to a side file, so the settings file itself is absent. A missing file is
    // silent and leaves the defaults.
    EXPECT_EQ(loaded(path + ".none", ""), "");  // no file at all: not a word
    EXPECT_EQ(names_in_play(), "gr.A|gr.B|gr.C");

    mkdir(path.c_str(), 0755);  // a folder where the file should be
    reset_game_state();
    testing::internal::CaptureStderr();
    load_settings();
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("cannot read " + path), std::string::npos) << said;
    EXPECT_EQ(names_in_play(), "gr.A|gr.B|gr.C");
    // A changed value gives save_settings something to write, so the failure below is a refusal,
    // not an empty save.
    sound_setting = false;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(save_settings());
    said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("not saved over it"), std::string::npos) << said;
    struct stat st;
    // The path must still be a folder: the failed save did not replace it.
    EXPECT_TRUE(stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode));
    rmdir(path.c_str());

    write_file(path, std::string(70 * 1024, '#'));  // far bigger than any settings file
    testing::internal::CaptureStderr();
    load_settings();
    // A file over the size limit is not read, and the message contains "larger than".
    EXPECT_NE(testing::internal::GetCapturedStderr().find("larger than"), std::string::npos);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(save_settings());
    testing::internal::GetCapturedStderr();
    // The refused save left the oversized file byte for byte as it was.
    EXPECT_EQ(read_text(path).size(), 70u * 1024);
}

TEST(Settings, SavingKeepsOtherLinesAndReadsBackTheSame) {
    std::string path = config_sandbox();
    // The file holds a comment, an unknown key and two sound lines, the first with a wrong value.
    write_file(path, "# mine\nplayers = Ala\nvolume = 11\nsound = loud\nsound = on\n");
    testing::internal::CaptureStderr();
    load_settings();
    testing::internal::GetCapturedStderr();
    player_names[0] = "Ola";
    player_names[1] = "Żaneta";
    player_count = 2;
    turn_time_setting = turn_time_longest;
    sound_setting = false;
    window_width = 1280;
    window_height = 720;
    ASSERT_TRUE(save_settings());
    // The comment and the unknown key stay in place, and the two sound lines leave a single "sound
    // = off". players is rewritten where it stood, with ", " between names. Keys the file lacked
    // are appended in the order turn_time, fullscreen, window.
    EXPECT_EQ(read_text(path), "# mine\nplayers = Ola, Żaneta\nvolume = 11\nsound = off\nturn_time = longest\n"
                               "fullscreen = no\nwindow = 1280x720\n");

    // Reloading from the defaults shows that the saved text alone gives back the same values.
    reset_game_state();
    testing::internal::CaptureStderr();
    load_settings();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(names_in_play(), "Ola|Żaneta");
    EXPECT_EQ(turn_time_setting, turn_time_longest);
    EXPECT_FALSE(sound_setting);
    EXPECT_EQ(window_width, 1280);

    // A first save makes the folders and the whole file; nothing is left beside it.
    std::string root = make_sandbox({});
    // Points at a config folder that does not exist yet, so save_settings must create the folders.
    setenv("XDG_CONFIG_HOME", (root + "/new/config").c_str(), 1);
    reset_game_state();
    ASSERT_TRUE(save_settings());
    EXPECT_NE(read_text(settings_file()).find("players = gr.A, gr.B, gr.C\nturn_time = normal\nsound = on\n"
                                              "fullscreen = no\nwindow = 1024x768\n"),
              std::string::npos);
    // The odslona folder must hold exactly one entry, the settings file, with no temporary or
    // backup file beside it.
    EXPECT_EQ(system(("test $(ls -A " + root + "/new/config/odslona | wc -l) = 1").c_str()), 0);
}

TEST(Settings, SavingReplacesALinkNotTheFileItPointsTo) {
    std::string path = config_sandbox();
    std::string target = path + ".elsewhere";
    write_file(target, "players = Ala\n");
    // The settings path becomes a symbolic link to another file.
    ASSERT_EQ(symlink(target.c_str(), path.c_str()), 0);
    testing::internal::CaptureStderr();
    load_settings();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(names_in_play(), "Ala");
    sound_setting = false;
    ASSERT_TRUE(save_settings());
    // The link's target keeps its old text.
    EXPECT_EQ(read_text(target), "players = Ala\n");
    struct stat st;
    ASSERT_EQ(lstat(path.c_str(), &st), 0);
    // lstat, not stat, so the check sees the path itself: the link was replaced by a regular file
    // that holds the new settings.
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_NE(read_text(path).find("sound = off"), std::string::npos);
}

TEST(Settings, TurnTimeFactors) {
    // The factors 1.0, 1.5 and 2.0 are exact in binary floating point, so plain equality is used.
    EXPECT_EQ(turn_time_factor(turn_time_normal), 1.0);
    EXPECT_EQ(turn_time_factor(turn_time_long), 1.5);
    EXPECT_EQ(turn_time_factor(turn_time_longest), 2.0);
}
