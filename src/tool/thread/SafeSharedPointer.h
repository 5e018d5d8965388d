// A weak reference to a UI-side (QSharedPointer) or core-side (std::shared_ptr) object
// that lock() promotes to a strong one for the length of one posted call.
#pragma once

#include <QDebug>
#include <QSharedPointer>
#include <memory>
#include <typeinfo>

template <class T> class SafeSharedPointer {
public:
	explicit SafeSharedPointer(const QSharedPointer<T> &p) : mQtWeak(p) {
	}
	explicit SafeSharedPointer(const std::shared_ptr<T> &p) : mStdWeak(p) {
	}

	// Not thread-safe on its own: the owning connection guards it with its mutex.
	bool lock() {
		if (mCount > 0) {
			++mCount;
			return true;
		}
		if (!mQtWeak.isNull()) {
			mQtStrong = mQtWeak.toStrongRef();
			if (!mQtStrong) return false;
			mCount = 1;
			return true;
		}
		if (!mStdWeak.expired()) {
			mStdStrong = mStdWeak.lock();
			if (!mStdStrong) return false;
			mCount = 1;
			return true;
		}
		return false;
	}

	void unlock() {
		if (mCount > 0) {
			if (--mCount == 0) {
				mQtStrong.reset();
				mStdStrong.reset();
			}
		} else {
			qWarning() << "[SafeConnection] too much unlocking on" << QString::fromLatin1(typeid(T).name())
			           << "pointer";
		}
	}

	// The locked object; valid only while locked.
	T *get() const {
		return mQtStrong ? mQtStrong.get() : mStdStrong.get();
	}
	int lockCount() const {
		return mCount;
	}

private:
	QSharedPointer<T> mQtStrong;
	QWeakPointer<T> mQtWeak;
	std::shared_ptr<T> mStdStrong;
	std::weak_ptr<T> mStdWeak;
	int mCount = 0;
};
