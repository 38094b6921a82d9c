#pragma once

#include <string>

#include "Engine/Scene/Component.h"

/// The life of a save block, as the data manager drives it.
class IGameData {
public:
    virtual ~IGameData() = default;

    /// Runs once the record exists.
    virtual void Initiate() = 0;
    /// Makes the record of a new player.
    virtual void NewData() = 0;
    /// Brings a stored record up to date, when HasUpdateData asks for it.
    virtual void UpdateData() = 0;
    virtual void Delete() = 0;
    virtual void SaveData() = 0;
    virtual void LoadData() = 0;
    virtual bool HasData() const = 0;
    virtual bool HasUpdateData() const = 0;
    virtual Routine ProcessData() = 0;
    /// The key that the block is stored under.
    virtual std::string GetName() const = 0;
};

/// A component that owns one saved record.
class GameData : public Component, public IGameData {
public:
    void Initiate() override {}
    void NewData() override {}
    void UpdateData() override {}
    void Delete() override {}
    void SaveData() override {}
    void LoadData() override {}
    bool HasData() const override;
    bool HasUpdateData() const override { return false; }
    Routine ProcessData() override { co_await NextFrame(); }
    std::string GetName() const override { return TypeName(typeid(*this)); }

private:
    BOOST_DESCRIBE_CLASS(GameData, (Component), (), (), ())
};
