// vl_create_base <host data folder> <number of stations> [--optional]
//
// Creates an empty base: every database file of the catalogue, the per-station files once
// for each station (station letter as fifth character of the name). A file that exists
// with content is never touched: the tool says so and ends with status 1. The files whose
// mere presence switches a feature on (the G-Selector link 51 and 52, the player files 53
// and 54, the consolidation file 60) are only created with --optional.
#include "core/Lib_Data_BTRieve_Catalogue.h"
#include "platform/recordengine/RecordEngine.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <vector>

using namespace vl::recordengine;

namespace {

bool optionalFile(int number)
{
    return number == 51 || number == 52 || number == 53 || number == 54 || number == 60;
}

// The create definition of a catalogue row, with data compression as the program
// creates its files.
std::array<uint8_t, kCreateDefinitionSize> createDefinition(const vl::core::CatalogueLigne& row)
{
    std::array<uint8_t, kCreateDefinitionSize> definition{};
    auto put16 = [&definition](std::size_t at, int32_t v) {
        definition[at] = static_cast<uint8_t>(v & 0xff);
        definition[at + 1] = static_cast<uint8_t>((v >> 8) & 0xff);
    };
    put16(0, row.longueurEnreg);
    put16(2, row.taillePage);
    put16(4, row.nbCles);
    put16(10, vl::core::kFichierCompression);
    for (std::size_t i = 0; i < std::size(row.segments); ++i) {
        put16(16 + 16 * i, row.segments[i].position);
        put16(16 + 16 * i + 2, row.segments[i].longueur);
        put16(16 + 16 * i + 4, row.segments[i].drapeaux);
    }
    return definition;
}

bool makeFolders(const std::string& folder)
{
    std::string partial;
    std::size_t at = 0;
    while (at != std::string::npos) {
        at = folder.find('/', at + 1);
        partial = folder.substr(0, at);
        if (!partial.empty() && ::mkdir(partial.c_str(), 0777) != 0 && errno != EEXIST)
            return false;
    }
    struct stat st {};
    return ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: vl_create_base <host data folder> <number of stations> [--optional]\n");
        return 2;
    }
    std::string folder = argv[1];
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    char* end = nullptr;
    const long stations = std::strtol(argv[2], &end, 10);
    if (*end != '\0' || stations < 1 || stations > 10) {
        std::fprintf(stderr, "vl_create_base: the number of stations is 1 to 10\n");
        return 2;
    }
    const bool withOptional = argc > 3 && std::strcmp(argv[3], "--optional") == 0;
    if (!makeFolders(folder)) {
        std::fprintf(stderr, "vl_create_base: cannot create the folder %s\n", folder.c_str());
        return 2;
    }
    int refused = 0;
    int created = 0;
    for (const vl::core::CatalogueLigne& row : vl::core::kCatalogueBTR) {
        if (optionalFile(row.fichier) && !withOptional)
            continue;
        const int copies = row.parStation == 'O' ? static_cast<int>(stations) : 1;
        for (int s = 0; s < copies; ++s) {
            std::string name = std::string(row.nom) + ".bt6";
            if (row.parStation == 'O')
                name[4] = static_cast<char>('A' + s);
            const std::string path = folder + "/" + name;
            std::array<uint8_t, kCreateDefinitionSize> definition = createDefinition(row);
            std::array<uint8_t, kPositionBlockSize> block{};
            std::vector<char> key(path.begin(), path.end());
            int32_t length = kCreateDefinitionSize;
            const int16_t st = BTRCALL(op::Create, block.data(), definition.data(), &length, key.data(),
                                       static_cast<int16_t>(key.size()), 0);
            if (st == status::FileAlreadyExists) {
                std::fprintf(stderr, "vl_create_base: %s exists and is not empty: left as it is\n",
                             path.c_str());
                ++refused;
            } else if (st != status::Ok) {
                std::fprintf(stderr, "vl_create_base: %s: status %d\n", path.c_str(), st);
                return 1;
            } else {
                ++created;
            }
        }
    }
    std::printf("vl_create_base: %d files created in %s\n", created, folder.c_str());
    return refused > 0 ? 1 : 0;
}
