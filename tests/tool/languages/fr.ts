<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>country</name>
    <message>
        <source>Germany</source>
        <translation>Allemagne</translation>
    </message>
</context>
</TS>
