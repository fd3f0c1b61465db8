#pragma once
// The texts shown on the materia medica page, in the order they were shown, for Back and
// Forward (Alt+Left, Alt+Right, the mouse's back and forward buttons). Showing a new text
// drops the texts ahead of the current one, as a web browser does.
#include <cstddef>
#include <optional>
#include <vector>

struct TTextPlace {
    int MMId = -1;
    int LibId = -1;
    int RemId = -1;
    bool operator==(const TTextPlace&) const = default;
};

class TTextHistory {
public:
    static constexpr size_t MaxPlaces = 200;  // the oldest go first

    // APlace was shown: it becomes the current place (once, when it already is).
    void Visit(const TTextPlace& APlace);
    bool CanGoBack() const { return FCurrent > 0; }
    bool CanGoForward() const { return FCurrent + 1 < FPlaces.size(); }
    // Moves to the place before (after) the current one; none when there is none.
    std::optional<TTextPlace> Back();
    std::optional<TTextPlace> Forward();
    // The text shown last; none before the first.
    std::optional<TTextPlace> Current() const;

private:
    std::vector<TTextPlace> FPlaces;
    size_t FCurrent = 0;
};
