#include "support/ProjectFiles.h"

#include <fstream>
#include <iostream>
#include <sstream>

int main(int argc, char** argv)
try {
    std::ostringstream json;
    if (argc != 3 || !(json << std::ifstream(argv[1]).rdbuf())) {
        std::cerr << "Usage: zendrik-make-save FILE.json DATA-DIR\n\n"
                     "Turns a readable save, as in tests/saves, into the save files of a data folder.\n";
        return 2;
    }
    zendrik::WriteSaveFiles(zendrik::ParseTestSave(json.str()), argv[2]);
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
