// The family's photos: which files join and which are skipped with a line, the puzzle a photo
// makes, a very large picture fitted to the frame, and a photo that will not load at its deal.
#include "content/answers.h"
#include "content/dealt.h"
#include "content/photos.h"
#include "content/puzzles.h"
#include "core/paths.h"
#include "core/state.h"
#include "harness/sim.h"

#include <allegro5/allegro.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

// A picture of one colour with bands of others at its edges, saved under the photos' folder.
void save_photo(const std::string& name, int w, int h, ALLEGRO_COLOR middle, int band = 0,
                ALLEGRO_COLOR edge = al_map_rgb(0, 0, 0)) {
    int flags = al_get_new_bitmap_flags();
    al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
    ALLEGRO_BITMAP* bitmap = al_create_bitmap(w, h);
    al_set_new_bitmap_flags(flags);
    ALLEGRO_BITMAP* target = al_get_target_bitmap();
    al_set_target_bitmap(bitmap);
    al_clear_to_color(edge);
    al_set_clipping_rectangle(band, band, w - 2 * band, h - 2 * band);
    al_clear_to_color(middle);
    al_set_target_bitmap(target);
    ASSERT_TRUE(al_save_bitmap((photos_folder() + name).c_str(), bitmap)) << name;
    al_destroy_bitmap(bitmap);
}

void colour_at(int x, int y, unsigned char& r, unsigned char& g, unsigned char& b) {
    al_unmap_rgb(al_get_pixel(picture, x, y), &r, &g, &b);
}

int photo_number(const std::string& file) {
    auto at = std::find(photo_files.begin(), photo_files.end(), file);
    return at == photo_files.end() ? -1 : puzzle_count - (int)photo_files.size() + (int)(at - photo_files.begin());
}

}  // namespace

TEST(Photos, NamesAreLettersSpacesAndHyphens) {
    struct Case { const char* name; bool ok; } cases[] = {
        {"babcia", true}, {"domek nad jeziorem", true}, {"Żółw-Stefan", true}, {"źdźbło", true},
        {"IMG_2041", false}, {"wakacje 2019", false}, {"kot.v2", false}, {"café", false}, {"", false},
        {" - ", false},
    };
    for (const Case& c : cases) EXPECT_EQ(is_photo_name(c.name), c.ok) << c.name;
}

TEST(Photos, GoodPhotosJoinAndEveryOtherFileIsNamedOnce) {
    make_sandbox({});
    sim_start();
    boot_game();
    ALLEGRO_COLOR green = al_map_rgb(20, 200, 40);
    save_photo("babcia.jpg", 800, 600, green);
    save_photo("domek nad jeziorem.png", 640, 480, green);
    save_photo("Żółw-Stefan.JPEG", 300, 200, green);
    std::ofstream(photos_folder() + "domek nad jeziorem.txt") << "\xEF\xBB\xBF  Lato u dziadków  \r\nsecond line\n";
    save_photo("IMG_2041.jpg", 64, 64, green);
    save_photo("babcia i dziadek nad jeziorem w lecie.jpg", 64, 64, green);  // more than a player can type
    std::ofstream(photos_folder() + "zepsute.jpg") << "not a picture at all";
    std::ofstream(photos_folder() + "film.gif") << "GIF89a";
    std::ofstream(photos_folder() + ".hidden.jpg") << "";
    testing::internal::CaptureStderr();
    puzzle_count = 0;
    count_puzzles();
    find_photos();
    std::string said = testing::internal::GetCapturedStderr();

    EXPECT_EQ(photo_files, (std::vector<std::string>{"babcia.jpg", "domek nad jeziorem.png", "Żółw-Stefan.JPEG"}));
    EXPECT_EQ(puzzle_count, 13 + 3);
    for (const char* bad : {"IMG_2041.jpg", "zepsute.jpg", "film.gif", "babcia i dziadek nad jeziorem w lecie.jpg"}) {
        std::string line = "odslona: skipped the photo " + photos_folder() + bad + ":";
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 4) << said;
        EXPECT_NE(said.find(line), std::string::npos) << said;
    }

    ASSERT_TRUE(load_puzzle(photo_number("domek nad jeziorem.png")));
    const char* fields[] = {"zdjecia/domek nad jeziorem.png", "Nasze zdjęcia", "Lato u dziadków",
                            "DOMEK NAD JEZIOREM", "domek nad jeziorem", ""};
    for (int k = 0; k < 6; k++) EXPECT_EQ(puzzle_fields[k], fields[k]) << k;
    EXPECT_TRUE(accepts_answer("Domek nad  jeziorem"));

    ASSERT_TRUE(load_puzzle(photo_number("Żółw-Stefan.JPEG")));
    EXPECT_EQ(puzzle_fields[3], "ŻÓŁW-STEFAN");
    EXPECT_EQ(puzzle_fields[2], "Kto lub co jest na zdjęciu?");  // no text beside it
    EXPECT_TRUE(accepts_answer("żółw stefan"));
    EXPECT_TRUE(accepts_answer("zolw stefan"));
    EXPECT_FALSE(accepts_answer("żółw"));
    EXPECT_EQ(al_get_bitmap_width(picture), 560);  // a small one is spread to the frame
    EXPECT_EQ(al_get_bitmap_height(picture), 400);
}

TEST(Photos, AVeryLargePhotoIsCroppedToTheFramesMiddle) {
    make_sandbox({});
    sim_start();
    boot_game();
    // 2:1, wider than the frame: bands at the left and right are cut away, those at the top and
    // bottom are narrow enough to stay, averaged into the frame's edge.
    save_photo("plaża.jpg", 5000, 2500, al_map_rgb(30, 160, 220), 40, al_map_rgb(250, 20, 20));
    puzzle_count = 0;
    count_puzzles();
    find_photos();
    ASSERT_TRUE(load_puzzle(photo_number("plaża.jpg")));
    ASSERT_EQ(al_get_bitmap_width(picture), 560);
    ASSERT_EQ(al_get_bitmap_height(picture), 400);
    unsigned char r, g, b;
    for (int x : {0, 1, 280, 558, 559}) {
        colour_at(x, 200, r, g, b);
        EXPECT_NEAR(r, 30, 3) << x;
        EXPECT_NEAR(b, 220, 3) << x;
    }
    colour_at(280, 0, r, g, b);  // the top band: 40 of the 6.25 rows under this pixel's first row
    EXPECT_GT(r, 200);
    colour_at(280, 399, r, g, b);
    EXPECT_GT(r, 200);
    colour_at(280, 10, r, g, b);
    EXPECT_NEAR(r, 30, 3);
}

TEST(Photos, APhotoThatWillNotLoadIsSkippedAtItsDeal) {
    make_sandbox({});
    sim_start();
    boot_game();
    save_photo("kot.jpg", 640, 480, al_map_rgb(200, 200, 200));
    // A JPEG that begins right but stops after a few hundred bytes.
    save_photo("pies.jpg", 640, 480, al_map_rgb(90, 90, 90));
    std::string whole = read_text(photos_folder() + "pies.jpg");
    std::ofstream(photos_folder() + "pies.jpg", std::ios::binary) << whole.substr(0, 300);
    puzzle_count = 0;
    count_puzzles();
    find_photos();
    ASSERT_EQ(photo_files.size(), 2u);
    int pies = photo_number("pies.jpg");
    // Every other puzzle has been seen, so the broken one is the first choice.
    std::vector<std::string> seen;
    for (int n = 0; n < puzzle_count; n++)
        if (n != pies) seen.push_back(puzzle_keys[n]);
    write_dealt_puzzles(seen);
    round_number = 0;
    testing::internal::CaptureStderr();
    deal_puzzle();
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, "odslona: skipped the photo " + photos_folder() + "pies.jpg: it cannot be read as a picture\n");
    EXPECT_NE(used_puzzles[0], pies);
    EXPECT_EQ(skipped_puzzles, std::vector<int>{pies});
    ASSERT_NE(picture, nullptr);
    for (round_number = 1; round_number < 13; round_number++) {
        deal_puzzle();
        EXPECT_NE(used_puzzles[round_number], pies);
    }
}

TEST(Photos, APhoneCamerasPhotoIsTurnedTheWayItWasHeld) {
    make_sandbox({});
    sim_start();
    boot_game();
    // Stored 600 x 400 in four quarters: red, blue above; green, yellow below.
    int flags = al_get_new_bitmap_flags();
    al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
    ALLEGRO_BITMAP* quarters = al_create_bitmap(600, 400);
    al_set_new_bitmap_flags(flags);
    ALLEGRO_BITMAP* target = al_get_target_bitmap();
    al_set_target_bitmap(quarters);
    const int colours[4][3] = {{220, 20, 20}, {20, 20, 220}, {20, 200, 20}, {230, 230, 20}};
    for (int q = 0; q < 4; q++) {
        al_set_clipping_rectangle(300 * (q % 2), 200 * (q / 2), 300, 200);
        al_clear_to_color(al_map_rgb(colours[q][0], colours[q][1], colours[q][2]));
    }
    al_set_target_bitmap(target);
    ASSERT_TRUE(al_save_bitmap("quarters.jpg", quarters));
    al_destroy_bitmap(quarters);
    std::string jpeg = read_text("quarters.jpg");
    // The corners of the frame, as the quarters (0 red, 1 blue, 2 green, 3 yellow) should show there.
    struct Case { int orientation; int corners[4]; } cases[] = {
        {0, {0, 1, 2, 3}},  // no Exif block
        {1, {0, 1, 2, 3}}, {3, {3, 2, 1, 0}}, {6, {2, 0, 3, 1}}, {8, {1, 3, 0, 2}},
    };
    for (const Case& c : cases) {
        std::string file = jpeg;
        if (c.orientation) {
            // An Exif block of one entry, big-endian as some cameras write it: tag 0x0112, a short.
            const unsigned char exif[] = {0xFF, 0xE1, 0x00, 0x22, 'E', 'x', 'i', 'f', 0, 0, 'M', 'M', 0, 0x2A, 0, 0, 0, 8,
                                          0, 1, 0x01, 0x12, 0, 3, 0, 0, 0, 1, 0, (unsigned char)c.orientation, 0, 0,
                                          0, 0, 0, 0};
            file.insert(2, (const char*)exif, sizeof exif);
        }
        std::string name = "obrót " + std::string(1, (char)('a' + c.orientation)) + ".jpg";
        std::ofstream(photos_folder() + name, std::ios::binary) << file;
        puzzle_count = 0;
        count_puzzles();
        find_photos();
        ASSERT_TRUE(load_puzzle(photo_number(name))) << name;
        const int corners[4][2] = {{10, 10}, {549, 10}, {10, 389}, {549, 389}};
        for (int k = 0; k < 4; k++) {
            unsigned char r, g, b;
            colour_at(corners[k][0], corners[k][1], r, g, b);
            const int* want = colours[c.corners[k]];
            EXPECT_TRUE(std::abs(r - want[0]) < 30 && std::abs(g - want[1]) < 30 && std::abs(b - want[2]) < 30)
                << "orientation " << c.orientation << ", corner " << k << ": " << (int)r << "," << (int)g << "," << (int)b;
        }
    }
}
