<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Races</name>
    <message>
        <source>Race %1 of %2</source>
        <translation>Wedvlucht %1 van %2</translation>
    </message>
    <message>
        <source>Not yet translated</source>
        <translation type="unfinished">Nog niet vertaald</translation>
    </message>
</context>
</TS>
