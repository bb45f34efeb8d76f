#pragma once

// The radio's two sides. Codecs, lists and editors exist once per band.
enum class Band { Vhf, Uhf };

inline const char *BandName(Band band) {
    return band == Band::Vhf ? "VHF" : "UHF";
}
