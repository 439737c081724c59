#pragma once
#include <string>

class Transform;

/// The popups with the contents a player meets in play (a won level with three stars, a store
/// with a balance, the offers of a play dialog), for the galleries.
class PopupSamples {
public:
    using Builder = void (*)(Transform*);

    struct Kind {
        const char* name;
        Builder build;
    };

    /// Every popup kind, in a fixed order.
    static const Kind* Kinds(int& count);
    /// The builder of that kind, or null.
    static Builder Find(const std::string& name);
};
