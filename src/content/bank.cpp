// The bank file: "123", a space and the amount, no newline.
#include "content/bank.h"

#include "core/paths.h"
#include "core/state.h"

#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>

std::string bank_path() { return bank_file(); }

void load_bank() {
    std::ifstream file(bank_path());
    std::string token;
    long long amount;
    // An amount that does not fit the bank's 32 bits reads as nothing, like a missing one.
    if (file >> token >> amount && amount >= INT_MIN && amount <= INT_MAX) bank = (int)amount;
}

// mkdir -p for the folders above the bank file.
static void make_folders_for(const std::string& path) {
    for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1))
        mkdir(path.substr(0, slash).c_str(), 0755);
}

void save_bank() {
    std::string path = bank_path();
    make_folders_for(path);
    // Written beside the file and renamed over it, so a crash leaves the old amount or the new one.
    std::string temporary = path + ".tmp";
    FILE* file = std::fopen(temporary.c_str(), "w");
    if (!file) return;
    bool written = std::fprintf(file, "123 %d", bank) > 0;
    written = std::fflush(file) == 0 && written;
    written = std::fclose(file) == 0 && written;
    if (!written || std::rename(temporary.c_str(), path.c_str()) != 0) std::remove(temporary.c_str());
}
