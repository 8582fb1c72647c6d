// Reads and changes whatever the player owns. Make one on the spot; all of them see the same things. Ids are
// as the tables store them, and lists are copies, so they can be walked while the things change.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "frame/data/BuildingData.h"
#include "frame/data/EquipmentData.h"
#include "frame/data/KungfuData.h"
#include "frame/data/PropertyData.h"
#include "frame/kit/DataEncryptManager.h"
#include "tables/core/PropertyPropertyType.h"

namespace wuguan {

class Disciple;
class IRanger;

// The operations on facilities and manuals are those of the two base classes.
class DataManager : public BuildingData, public KungfuData {
 public:
  int GetPropertyNum(PropertyPropertyType kind) const;
  int GetPropertyNum(const std::string& id) const { return items_.GetPropertyNum(id); }
  bool PropertyEnough(PropertyPropertyType kind, int num) const { return GetPropertyNum(kind) >= num; }
  bool PropertyEnough(const std::string& id, int num) const { return GetPropertyNum(id) >= num; }
  // Stacks of the same item are added up.
  bool PropertyEnough(const std::vector<PropertyType>& stacks) const { return items_.PropertyEnough(stacks); }

  // An equipment id adds one piece without stars, whatever the count.
  void AddProperty(const std::string& id, int num) const;
  void AddProperty(PropertyPropertyType kind, int num) const;
  void AddProperty(PropertyPropertyType kind, const Encoded& num) const;
  void AddProperty(const PropertyType& stack) const { AddProperty(stack.PropertyID, stack.Num); }
  void AddProperty(const std::vector<PropertyType>& stacks) const;

  // False, and nothing is spent, when less is owned. Telling the player is the caller's business.
  bool DeductProperty(const std::string& id, int num) const { return items_.DeductProperty(id, num); }
  bool DeductProperty(PropertyPropertyType kind, int num) const;
  bool DeductProperty(PropertyPropertyType kind, const Encoded& num) const;
  bool DeductProperty(const std::vector<PropertyType>& stacks) const { return items_.DeductProperty(stacks); }

  int GetReputation() const { return GetPropertyNum(PropertyPropertyType::WuGuanShengWang); }
  // Also refreshes the dots of everything that reputation makes available.
  void AddReputation(int amount) const;
  void AddReputation(const Encoded& amount) const;

  // These never make a piece of equipment, and the list forms write the save once.
  void AddMine(const std::string& id, int num) const { items_.AddProperty(id, num); }
  void AddMine(const std::vector<PropertyType>& stacks) const { items_.AddProperties(stacks); }
  void AddZhenyi(const std::string& id, int num) const { items_.AddProperty(id, num); }
  void AddZhenyi(const std::vector<std::string>& ids) const;
  std::vector<PropertyType> GetZhenyis() const { return items_.GetZhenyis(); }
  const TextMap& GetPropertiesData() const { return items_.GetPropertiesData(); }

  // A facade's first use of the bag delivers the casts that are due.
  std::vector<PropertyEquipmentType> GetEquipment() const { return Bag().GetEquipment(); }
  std::vector<PropertyEquipmentType> GetEquipment(EquipmentType type) const {
    return Bag().GetEquipment(type);
  }
  void AddEuipment(const PropertyEquipmentType& piece) const { Bag().AddEquipment(piece); }
  bool RemoveEquipment(const PropertyEquipmentType& piece) const { return Bag().RemoveEquipment(piece); }

  struct BowlIncome {
    int Money = 0;
    double Seconds = 0;  // for which it has been gathering, up to the reputation level's limit
  };
  BowlIncome GetJubaopengMoney() const;

  // Empty until the roster and the rangers have been built.
  std::vector<Disciple*> GetDisciple() const;
  void RemoveDisciple(Disciple& disciple) const;
  std::vector<IRanger*> GetRangers() const;
  std::vector<std::string> GetRangerSaveData() const;

 private:
  const EquipmentData& Bag() const;

  PropertyData items_;
  mutable std::optional<EquipmentData> bag_;
};

}  // namespace wuguan
