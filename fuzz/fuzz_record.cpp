// Feeds arbitrary bytes to the game record reader, in each of its three
// readings, as they come and with every line's check made good (else
// almost nothing would get past the checks to the fields behind them). It
// must neither crash nor read out of bounds; whatever it accepts must write
// out and read back as itself; and the replay check must run through it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "RecordFormat.h"
#include "Replay.h"

using namespace climbfall::record;

namespace {

void readAndPlay(std::string_view text)
{
    for (Reading how : {Reading::Whole, Reading::Cut, Reading::Journal}) {
        const ReadResult read = climbfall::record::read(text, how);
        if (!read.record) {
            if (read.problem.detail.empty())
                std::abort();
            continue;
        }
        const Record& record = *read.record;
        if (how == Reading::Whole && !record.complete)
            std::abort();
        const ReadResult again = climbfall::record::read(write(record), record.complete ? Reading::Whole : Reading::Cut);
        if (!again.record || !(*again.record == record))
            std::abort();
        // A long game plays in well under a millisecond; the draws before
        // it are what could take time, and they are bounded.
        if (record.inputs.size() <= 2000 && record.header.dice.drawn <= 100000)
            if (const auto problem = checkPlayable(record); problem && problem->kind != Problem::Kind::Unplayable)
                std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    readAndPlay(text);
    readAndPlay(sealLines(text));
    return 0;
}
