/*
 * Makes an endless stream of keys that mixes random single keys with short scripted dialogs.
 * next() takes keys from the front of queued_ and chooses again only when it is empty, so a dialog
 * is delivered whole and in order. queueStartup() appends to the same queue, so its answers come
 * first only when it is called before the first next().
 */
#include "soak/SoakKeys.h"

#include <array>

#include "support/KeyChars.h"

namespace ds::soak {
namespace {

// A key has either a character or a scan code, and the other field is 0.
constexpr KeyEvent ch(char c) { return KeyEvent{static_cast<std::uint8_t>(c), 0}; }
constexpr KeyEvent ext(std::uint8_t scan) { return KeyEvent{0, scan}; }
constexpr KeyEvent kEnter = ch(testing::key::Enter), kEsc = ch(testing::key::Esc),
                   kBackspace = ch(testing::key::Backspace);

// The four arrows must stay first: the lettering dialog picks from them alone with below(4).
constexpr std::array kMoves{ext(scan::Up),   ext(scan::Left), ext(scan::Right), ext(scan::Down),
                            ext(scan::Home), ext(scan::PgUp), ext(scan::End),   ext(scan::PgDn)};
// The tools of both tables; F6 (the exit question) comes with its answer.
constexpr std::array kTools{
    ext(scan::F1),     ext(scan::F2),     ext(scan::F3),     ext(scan::F4),     ext(scan::F5),     ext(scan::F7),
    ext(scan::F8),     ext(scan::F9),     ext(scan::F10),    ext(scan::CtrlF1), ext(scan::CtrlF2), ext(scan::CtrlF3),
    ext(scan::CtrlF4), ext(scan::CtrlF5), ext(scan::CtrlF7), ext(scan::CtrlF8), ext(scan::CtrlF9), ext(scan::CtrlF10),
    ext(scan::AltE),   ext(scan::AltT),   ext(scan::AltI),   ext(scan::AltO),   ext(scan::AltP),   ext(scan::AltS),
    ext(scan::AltF),   ext(scan::AltG),   ext(scan::AltH),   ext(scan::AltC),   ext(scan::AltL)};
// The doubled '1' and Esc are deliberate weights: each is drawn 2 times in 15, the others once.
constexpr std::array kAnswers{ch('Y'), ch('N'), ch('y'), ch('n'), ch('0'), ch('1'), ch('1'),   ch('2'),
                              ch('+'), ch('-'), ch('/'), kEnter,  kEsc,    kEsc,    kBackspace};
const std::array<const char*, 8> kNames{"A", "B", "PIC1", "X", "DEFAULT", "B:A", "Q", "SUB\\A"};
constexpr char kNameChars[] = "ABCPQXZ0129:\\.-_ ";

}  // namespace

void SoakKeys::queueText(const std::string& text) {
    for (char c : text) queued_.push_back(ch(c));
}

void SoakKeys::queueName() {
    if (chance(80)) {
        queueText(kNames[below(static_cast<int>(kNames.size()))]);
    } else {
        // Anything from nothing to too long, sometimes rubbed out again.
        for (int n = below(12); n > 0; --n) {
            // The -1 leaves out the string's closing zero, which would otherwise be queued as a
            // key with neither character nor scan code. '/' is not among the characters, so a
            // random name cannot end early.
            queued_.push_back(ch(kNameChars[below(sizeof kNameChars - 1)]));
            // A backspace directly follows a character just typed, so a name never has more of
            // them than characters.
            if (chance(10)) queued_.push_back(kBackspace);
        }
    }
    queued_.push_back(chance(92) ? ch('/') : kEsc);
}

// The order follows the start-up questions, and names here end with Enter, not with the '/' of
// queueName(). When no name is queued, Enter alone gives an empty answer.
void SoakKeys::queueStartup() {
    queued_.push_back(chance(90) ? ch(' ') : ext(scan::F1));
    if (chance(60)) queueText(kNames[below(static_cast<int>(kNames.size()))]);
    queued_.push_back(kEnter);
    queued_.push_back(chance(50) ? ch('Y') : ch('N'));
    if (chance(70)) {
        queued_.push_back(kEnter);
    } else {
        queued_.push_back(ch('Y'));
        queueText(kNames[below(static_cast<int>(kNames.size()))]);
        queued_.push_back(kEnter);
    }
    queued_.push_back(chance(95) ? kEnter : kEsc);
    queued_.push_back(kEsc);  // help page 1
}

void SoakKeys::queueDialog() {
    // Saving has three of the ten numbers, so it comes up most; 6 has no case of its own and falls
    // to the default. Every branch queues at least two keys, which next() relies on.
    switch (below(10)) {
        case 7:  // the exit question, sometimes answered yes
            queued_.push_back(ext(scan::F6));
            queued_.push_back(chance(40) ? ch('Y') : ch('N'));
            break;
        case 0:  // save, perhaps under a new name, and go on editing
        case 8:
        case 9:
            queued_.push_back(ext(scan::F2));
            if (chance(50)) {
                queued_.push_back(ch('N'));
            } else {
                queued_.push_back(ch('Y'));
                queueName();
            }
            queued_.push_back(chance(97) ? ch('Y') : ch('N'));
            break;
        case 1:  // load a picture
            queued_.push_back(ext(scan::CtrlF1));
            queued_.push_back(ch('Y'));
            queueName();
            break;
        case 2:  // save or load the pattern
            queued_.push_back(chance(50) ? ext(scan::CtrlF4) : ext(scan::CtrlF3));
            queueName();
            break;
        case 3: {  // letter with one of the fonts
            queued_.push_back(ext(scan::AltT));
            // With 8 the choice is '1' to '8'; with 10 it can also be '9' or ':', the character
            // after it, so that bad choices are tried too.
            queued_.push_back(ch(static_cast<char>('1' + below(chance(90) ? 8 : 10))));
            queued_.push_back(kEnter);
            queued_.push_back(chance(80) ? ch('1') : ch('0'));
            for (int n = below(20); n > 0; --n) {
                if (chance(8))
                    queued_.push_back(kBackspace);
                else if (chance(5))
                    queued_.push_back(kMoves[below(4)]);
                else
                    queued_.push_back(KeyEvent{static_cast<std::uint8_t>(32 + below(101)), 0});
            }
            // Without the Esc, the keys chosen next may still arrive as lettering.
            if (chance(70)) queued_.push_back(kEsc);
            break;
        }
        case 4:  // help pages
            queued_.push_back(ext(scan::AltH));
            for (int n = below(5); n > 0; --n) queued_.push_back(chance(60) ? ch('+') : ch('-'));
            queued_.push_back(kEsc);
            break;
        case 5:  // capture a pattern between the anchor and the cursor
            queued_.push_back(ext(scan::AltS));
            // There can be no moves at all, which leaves the cursor on the anchor.
            for (int n = below(30); n > 0; --n) queued_.push_back(kMoves[below(8)]);
            queued_.push_back(ext(scan::AltF));
            break;
        default:  // a bigger or smaller step
            queued_.push_back(ext(scan::F7));
            for (int n = 1 + below(6); n > 0; --n) queued_.push_back(chance(50) ? ch('+') : ch('-'));
            queued_.push_back(kEsc);
            break;
    }
}

KeyEvent SoakKeys::singleKey() {
    // One draw is split into bands: 35 moves, 25 tools, 28 answers, 9 printable characters, 2
    // control characters and 1 odd key in a hundred.
    const int r = below(100);
    if (r < 35) return kMoves[below(static_cast<int>(kMoves.size()))];
    if (r < 60) return kTools[below(static_cast<int>(kTools.size()))];
    if (r < 88) return kAnswers[below(static_cast<int>(kAnswers.size()))];
    if (r < 97) return KeyEvent{static_cast<std::uint8_t>(32 + below(95)), 0};
    // Keys no question asks for: control characters, unbound extended keys.
    if (r < 99) return KeyEvent{static_cast<std::uint8_t>(1 + below(31)), 0};
    // 0x10, 0x2C and 0x78 are Alt-Q, Alt-Z and Alt-1.
    constexpr std::array kOdd{ext(scan::Ins),     ext(scan::Del),     ext(scan::CtrlLeft), ext(scan::CtrlRight),
                              ext(scan::ShiftF1), ext(scan::AltF1),   ext(0x10),           ext(0x2C),
                              ext(0x78),          ext(scan::CtrlPgUp)};
    return kOdd[below(static_cast<int>(kOdd.size()))];
}

KeyEvent SoakKeys::next() {
    // Both branches must queue something, since front() on an empty queue is undefined.
    if (queued_.empty()) {
        if (chance(15))
            queueDialog();
        else
            queued_.push_back(singleKey());
    }
    KeyEvent k = queued_.front();
    queued_.pop_front();
    return k;
}

}  // namespace ds::soak
