#pragma once
#include <vector>

#include "economy/ICoinPackStore.h"

/// A payment provider that keeps each purchase waiting until the test answers it.
class TestCoinPackStore : public ICoinPackStore {
public:
    struct Pending {
        int pack;
        Answer answer;
    };
    std::vector<Pending> pending;

    void Purchase(int pack, Answer answer) override { pending.push_back({pack, std::move(answer)}); }
    void Answer(size_t i, PurchaseOutcome outcome) { pending.at(i).answer(outcome); }
};
