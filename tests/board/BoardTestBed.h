#pragma once
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "board/BoardEffects.h"
#include "board/BubbleBoard.h"
#include "board/catalogue/BubblePrefabManager.h"
#include "board/catalogue/BubbleTemplateFactory.h"
#include "board/catalogue/SpriteManager.h"
#include "board/FakeBoardHost.h"
#include "gameplay/PlayStatics.h"
#include "level/GlobalData.h"
#include "platform/app/Engine.h"
#include "platform/core/Log.h"

/// A headless engine with a catalogue, a fake play around the board and one puzzle board.
class BoardTestBed : public ::testing::Test {
protected:
    using Record = std::array<int, 5>;  // grid_x, grid_y, typeID, subtype, dataValue

    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
        PlayStatics::Reset();
        host = std::make_unique<FakeBoardHost>();
        host->gameStarted = true;
        GameObject* catalogueObject = GameObject::Create("BubblePrefabManager");
        catalogue = catalogueObject->AddComponent<BubblePrefabManager>();
        catalogueObject->AddComponent<SpriteManager>();
        host->bubbleTemplate = BubbleTemplateFactory::BoardBubble();
        board = GameObject::Create("Board")->AddComponent<BubbleBoard>();
    }
    void TearDown() override { host.reset(); }

    /// A level of these records; mapSizeY is the largest grid_y (0 if none is larger).
    static MapData Level(const std::vector<Record>& records) {
        MapData level;
        level.bubbleData = records;
        for (const Record& r : records) level.mapSizeY = std::max(level.mapSizeY, r[1]);
        level.randomlist.assign(13, {0, 1, 2, 3});
        return level;
    }
    /// Builds the level and lets the board start, as a scene's first frame does.
    void Build(const std::vector<Record>& records) {
        board->InitBubbleBoard(Level(records));
        engine.Frame();
    }

    /// A new empty board in place of the last one (for a table of levels).
    void FreshBoard() {
        GameObject::Destroy(board->gameObject());
        engine.Frame();
        board = GameObject::Create("Board")->AddComponent<BubbleBoard>();
    }
    void Rebuild(const std::vector<Record>& records) {
        FreshBoard();
        Build(records);
    }

    /// A supply bubble of that kind at a world position, not yet on the board.
    Bubble* MakeShot(int id, Vector3 position = {}) {
        GameObject* obj = GameObject::Instantiate(host->bubbleTemplate, position);
        Bubble* b = obj->GetComponent<Bubble>();
        b->SetBubbleColor(id, 0, false, BubbleSubtype::None, -1);
        return b;
    }
    /// Attaches a shot of that colour at the cell and resolves the board.
    Bubble* ShootAt(int id, int x, int y) {
        Bubble* shot = MakeShot(id);
        board->AddFlyingBubble(shot, x, y);
        board->needUpdateBoard = false;
        board->UpdateProcessList();
        return shot;
    }
    Bubble* At(int x, int y) const { return board->BubbleAtCell(x, y); }

    Engine engine;
    std::unique_ptr<FakeBoardHost> host;
    BubblePrefabManager* catalogue = nullptr;
    BubbleBoard* board = nullptr;
};
