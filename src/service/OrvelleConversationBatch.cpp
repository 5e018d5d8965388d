#include "OrvelleConversationBatch.h"

OrvelleConversationBatch::OrvelleConversationBatch(QObject *parent) : QObject(parent) {
}

void OrvelleConversationBatch::reset() {
	++mGeneration;
	emit changed();
}
