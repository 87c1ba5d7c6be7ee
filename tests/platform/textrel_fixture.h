// The constant block of the text-relocation fixture, as its test reads it.
#pragma once

extern "C" {

struct TextRelocatedBlock {
    // Pages on both sides, so the address lies in whole pages of its own.
    char before[65536];
    const int* address;
    char after[65536];
};

} // extern "C"
