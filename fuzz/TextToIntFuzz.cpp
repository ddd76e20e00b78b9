// TextToInt against the strtoll-based reference of FuzzCheck.h.
#include "core/Commands.h"
#include "fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const int32_t got = TextToInt(text);
    const int32_t want = fuzz::ReferenceTextToInt(text);
    FUZZ_CHECK(got == want, "text \"%s\": got %d, want %d", fuzz::Printable(text).c_str(), got, want);
    return 0;
}
