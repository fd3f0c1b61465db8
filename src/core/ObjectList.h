#pragma once
// A keyed list (TSortStringList or TSOIntList) whose entries carry a TObject* (not owned)
// instead of an untyped slot. Order, search, duplicates and errors are the list's own; only
// the object accessors change, so the one conversion between the slot and TObject* lives
// here and not at every caller. The integer accessors of the slot are hidden: a list holds
// either objects or integers, never both.
#include <cstdint>

template <class TObject, class TList>
class TObjectList : public TList {
public:
    using TKey = typename TList::TKey;

    int AddObject(const TKey& AKey, TObject* AObject) { return this->AddSlot(AKey, ToSlot(AObject)); }
    // Inserts at AIndex; on a sorted list this raises the list's own error.
    void Insert(int AIndex, const TKey& AKey, TObject* AObject = nullptr) { this->InsertSlot(AIndex, AKey, ToSlot(AObject)); }
    TObject* Objects(int AIndex) const { return static_cast<TObject*>(this->Slot(AIndex)); }

    int AddInt(const TKey& AKey, intptr_t AValue) = delete;
    intptr_t IntObject(int AIndex) const = delete;
    void SetIntObject(int AIndex, intptr_t AValue) = delete;

private:
    // The slot is untyped storage; a pointer to const goes in and comes out as the same
    // pointer to const, so dropping the qualifier here never lets anything write through it.
    static void* ToSlot(TObject* AObject) { return const_cast<void*>(static_cast<const void*>(AObject)); }
};
