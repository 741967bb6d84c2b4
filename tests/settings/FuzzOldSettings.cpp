// The older keyword file's reader on arbitrary bytes.
#include "FuzzCheck.h"

#include "frontend/settings/OldKeywordFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OldSettingsReader reader(reinterpret_cast<const char*>(data), size);
    Setting setting;
    while (reader.Next(&setting))
        CheckSetting(setting);
    FUZZ_CHECK(!reader.Next(&setting));
    return 0;
}
