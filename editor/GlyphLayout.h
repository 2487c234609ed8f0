#pragma once

namespace ds {

enum class WritingDirection { Right, Down, Up };

// How glyphs are laid out for a font key (the text typed at the font prompt).
struct LayoutRules {
    WritingDirection direction = WritingDirection::Right;
    // With LetterColour 0 each glyph is drawn again one pixel to the right.
    bool boldPass = true;
    // Key "1": the cursor keeps the extra pixel of that second pass.
    bool passMovesCursor = false;
    // Key "7": ornaments before certain capitals.
    bool ornaments = false;
};

}  // namespace ds
