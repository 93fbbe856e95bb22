#pragma once
// The disk under the embedded database engine, watched: the first object puts a file layer of its
// own under every SQLite connection opened after it. While an object lives, the layer counts the
// engine's durable syncs (each a wait for the disk), and keeps, for each database and log file
// written, the bytes the file held at its last sync (all it held before the object, for a file the
// object had not seen written), so that a test can leave the files as a power cut would: what was
// synced stays, what was only written is gone.
//
// Only one lives at a time. The engine's file layer it puts in place stays for the rest of the
// program, passing everything on unchanged when no object watches (a connection may outlive the
// object). Files outside the engine (the ini files, the TEF files, the log) are not watched: they
// keep all they were given.

class TDiscoObservado {
public:
    TDiscoObservado();
    ~TDiscoObservado();
    TDiscoObservado(const TDiscoObservado&) = delete;
    TDiscoObservado& operator=(const TDiscoObservado&) = delete;

    // The syncs the engine asked of the disk since the object was made.
    int Sincronias() const;

    // The power is cut now: the durable contents of every watched file are taken as they stand.
    void CortaEnergia();
    // After the program closed its connections (which may still have written and synced): the files
    // of the cut put back as the disk kept them, the engine's shared-memory index files removed (the
    // engine builds them again from the log). Nothing happens without a cut.
    void VoltaEnergia();

    struct TEstado;
};
