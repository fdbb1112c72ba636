#include <cstdio>

int main() {
    std::puts("Vesk");
    return 0;
}
