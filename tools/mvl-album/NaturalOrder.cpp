#include "NaturalOrder.h"

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

char Folded(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// -1, 0 or 1 for the digit runs a[i..) and b[j..); moves both past them.
int CompareNumbers(const std::string& a, size_t& i, const std::string& b, size_t& j) {
    while (i < a.size() && a[i] == '0') {
        ++i;
    }
    while (j < b.size() && b[j] == '0') {
        ++j;
    }
    size_t si = i, sj = j;
    while (i < a.size() && IsDigit(a[i])) {
        ++i;
    }
    while (j < b.size() && IsDigit(b[j])) {
        ++j;
    }
    // Without leading zeros the longer run is the larger number; runs of one
    // length compare digit by digit. No overflow for any length.
    if (i - si != j - sj) {
        return i - si < j - sj ? -1 : 1;
    }
    int c = a.compare(si, i - si, b, sj, j - sj);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

} // namespace

bool NaturalLess(const std::string& a, const std::string& b) {
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (IsDigit(a[i]) && IsDigit(b[j])) {
            int c = CompareNumbers(a, i, b, j);
            if (c != 0) {
                return c < 0;
            }
            continue;
        }
        unsigned char x = static_cast<unsigned char>(Folded(a[i]));
        unsigned char y = static_cast<unsigned char>(Folded(b[j]));
        if (x != y) {
            return x < y;
        }
        ++i;
        ++j;
    }
    if ((i < a.size()) != (j < b.size())) {
        return j < b.size();
    }
    return a < b;
}
