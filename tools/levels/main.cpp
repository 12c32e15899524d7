// Makes the game's levels. docs/levels.md tells how.

#include <iostream>

#include "levels/Audit.h"
#include "levels/Workshop.h"

int main() {
    using namespace hearthside;
    using namespace levels;
    try {
        const Workshop workshop(".");
        const std::vector<MapData> levels = workshop.MakeAll();
        workshop.Publish(levels);
        for (const std::string& fault : Audit(levels))
            std::cerr << fault << "\n";
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
}
