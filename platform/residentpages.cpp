#include "platform/residentpages.h"

#include <algorithm>
#include <cstdint>
#include <vector>
#ifdef __linux__
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace tt::platform {

#ifdef __linux__
namespace {

struct Range {
    std::uintptr_t begin, end;
    bool holds(std::uintptr_t address) const { return begin <= address && address < end; }
    bool overlaps(Range other) const { return other.begin < end && begin < other.end; }
};

// Whether the loader writes into the file's code and constants: a file with
// text relocations has them patched in memory, where they no longer equal
// the file's pages.
bool hasTextRelocations(const dl_phdr_info* info) {
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        if (info->dlpi_phdr[i].p_type != PT_DYNAMIC)
            continue;
        const auto* entry =
            reinterpret_cast<const ElfW(Dyn)*>(info->dlpi_addr + info->dlpi_phdr[i].p_vaddr);
        for (; entry->d_tag != DT_NULL; ++entry)
            if (entry->d_tag == DT_TEXTREL ||
                (entry->d_tag == DT_FLAGS && (entry->d_un.d_val & DF_TEXTREL) != 0))
                return true;
    }
    return false;
}

// The segments of the loaded files that are mapped only for reading and are
// never written, not even by the loader's relocations: their pages always
// equal the file's, so dropping them loses nothing.
int collectReadOnly(dl_phdr_info* info, std::size_t, void* out) {
    if (hasTextRelocations(info))
        return 0;
    const auto at = [info](const ElfW(Phdr) & h) {
        return Range{info->dlpi_addr + h.p_vaddr, info->dlpi_addr + h.p_vaddr + h.p_memsz};
    };
    std::vector<Range> relocated;
    for (int i = 0; i < info->dlpi_phnum; ++i)
        if (info->dlpi_phdr[i].p_type == PT_GNU_RELRO)
            relocated.push_back(at(info->dlpi_phdr[i]));
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& h = info->dlpi_phdr[i];
        if (h.p_type != PT_LOAD || h.p_flags != PF_R || h.p_filesz != h.p_memsz)
            continue;
        const Range segment = at(h);
        if (std::none_of(relocated.begin(), relocated.end(),
                         [&](Range r) { return r.overlaps(segment); }))
            static_cast<std::vector<Range>*>(out)->push_back(segment);
    }
    return 0;
}

} // namespace

unsigned long releaseReadOnlySegment(const void* inside) {
    // Looked up at every call: a file loaded since the last one counts too.
    std::vector<Range> segments;
    dl_iterate_phdr(collectReadOnly, &segments);
    static const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto address = reinterpret_cast<std::uintptr_t>(inside);
    const auto it =
        std::find_if(segments.begin(), segments.end(), [&](Range r) { return r.holds(address); });
    if (it == segments.end())
        return 0;
    // Whole pages only: the segment's first and last page may be shared.
    const std::uintptr_t begin = (it->begin + page - 1) & ~(page - 1);
    const std::uintptr_t end = it->end & ~(page - 1);
    if (end <= begin || madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED) != 0)
        return 0;
    return end - begin;
}
#else
unsigned long releaseReadOnlySegment(const void*) {
    return 0;
}
#endif

} // namespace tt::platform
