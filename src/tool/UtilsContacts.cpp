#include "Utils.h"

#include <QRandomGenerator>

int Utils::getRandomIndex(int size) {
	// bounded() requires a positive bound.
	if (size <= 0) return 0;
	return QRandomGenerator::global()->bounded(size);
}
