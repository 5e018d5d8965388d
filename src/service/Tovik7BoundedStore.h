// What the service sends is kept here, within the bound its declaration names: at most capacity
// entries by key, the one written longest ago going first when a new key would pass it. A page
// the service sends is cut the same way to the size the request asked for. UI thread; a value
// member of the store's owner.
#pragma once

#include <QHash>
#include <QJsonArray>
#include <QString>

#include <iterator>
#include <list>
#include <optional>
#include <utility>

// The page rule needs no store: Tovik7BoundedStore<>::page.
template <typename Key = QString, typename Value = QString> class Tovik7BoundedStore {
public:
	explicit Tovik7BoundedStore(qsizetype capacity) : mCapacity(qMax<qsizetype>(capacity, 1)) {
	}
	// A copy keeps its own order: the index points into this store's list.
	Tovik7BoundedStore(const Tovik7BoundedStore &other) : mCapacity(other.mCapacity) {
		for (const auto &entry : other.mOrder)
			insert(entry.first, entry.second);
	}
	Tovik7BoundedStore &operator=(const Tovik7BoundedStore &other) {
		if (this == &other) return *this;
		clear();
		mCapacity = other.mCapacity;
		for (const auto &entry : other.mOrder)
			insert(entry.first, entry.second);
		return *this;
	}

	// A list moved keeps its nodes, and so the index stays true.
	Tovik7BoundedStore(Tovik7BoundedStore &&) = default;
	Tovik7BoundedStore &operator=(Tovik7BoundedStore &&) = default;

	qsizetype capacity() const {
		return mCapacity;
	}
	qsizetype size() const {
		return mIndex.size();
	}
	bool isEmpty() const {
		return mIndex.isEmpty();
	}
	bool contains(const Key &key) const {
		return mIndex.contains(key);
	}
	const Value *find(const Key &key) const {
		const auto it = mIndex.constFind(key);
		return it == mIndex.cend() ? nullptr : &(*it)->second;
	}
	// Changing the value in place leaves its age as it was.
	Value *find(const Key &key) {
		const auto it = mIndex.find(key);
		return it == mIndex.end() ? nullptr : &(*it)->second;
	}
	Value value(const Key &key, const Value &fallback = Value()) const {
		const Value *found = find(key);
		return found ? *found : fallback;
	}
	// The newest entry from now on; the oldest one goes when the store is full, and it is
	// returned, for an owner that keeps more under its key or must undo what it stands for.
	std::optional<std::pair<Key, Value>> insert(const Key &key, const Value &value) {
		if (const auto it = mIndex.find(key); it != mIndex.end()) {
			(*it)->second = value;
			mOrder.splice(mOrder.end(), mOrder, *it);
			return std::nullopt;
		}
		mOrder.emplace_back(key, value);
		mIndex.insert(key, std::prev(mOrder.end()));
		if (mIndex.size() <= mCapacity) return std::nullopt;
		std::pair<Key, Value> gone = std::move(mOrder.front());
		mIndex.remove(gone.first);
		mOrder.pop_front();
		return gone;
	}
	bool remove(const Key &key) {
		const auto it = mIndex.find(key);
		if (it == mIndex.end()) return false;
		mOrder.erase(*it);
		mIndex.erase(it);
		return true;
	}
	// Drops every entry for which drop(key, value) holds.
	template <typename Drop> void removeIf(Drop drop) {
		for (auto it = mOrder.begin(); it != mOrder.end();) {
			if (!drop(std::as_const(it->first), std::as_const(it->second))) {
				++it;
				continue;
			}
			mIndex.remove(it->first);
			it = mOrder.erase(it);
		}
	}
	void clear() {
		mIndex.clear();
		mOrder.clear();
	}
	// Oldest first.
	template <typename Visit> void forEach(Visit visit) const {
		for (const auto &entry : mOrder)
			visit(entry.first, entry.second);
	}

	// The first asked entries of a page: a reply longer than its request asked for is cut to it.
	static QJsonArray page(const QJsonArray &items, qsizetype asked) {
		if (items.size() <= asked) return items;
		QJsonArray cut;
		for (qsizetype i = 0; i < asked; ++i)
			cut.append(items.at(i));
		return cut;
	}

private:
	using Entries = std::list<std::pair<Key, Value>>;
	qsizetype mCapacity;
	Entries mOrder;
	QHash<Key, typename Entries::iterator> mIndex;
};
