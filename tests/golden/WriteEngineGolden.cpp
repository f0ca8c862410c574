// Writes the engine's reference renders that EngineGoldenTest compares with. Run it only when
// the engine's results are meant to change:
//   PelluxGoldenWriter tests/data/EngineGolden.bin
#include "tests/EngineGolden.h"

#include <iostream>

int main (int argc, char** argv)
{
    namespace golden = pellux::test::golden;

    if (argc != 2)
    {
        std::cerr << "usage: PelluxGoldenWriter <file>\n";
        return 2;
    }

    std::vector<std::array<golden::ChannelSummary, 2>> renders;
    for (const auto& scenario : golden::scenarios())
    {
        const auto out = golden::render (scenario);
        renders.push_back ({ golden::summarise (out.left), golden::summarise (out.right) });
    }

    if (! golden::writeFile (argv[1], renders))
    {
        std::cerr << "could not write " << argv[1] << "\n";
        return 1;
    }

    std::cout << "wrote " << renders.size() << " renders to " << argv[1] << "\n";
    return 0;
}
