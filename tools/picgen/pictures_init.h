// Registers the pictures built into a program so that lk::LoadPicture and
// lk::LoadImageList find them. A program links its <program>_pictures library
// and calls its function once at start, before any picture is loaded (first
// thing in CreateWindows); later calls do nothing.
#pragma once

void pictures_phases_init();
void pictures_mechanical_init();
void pictures_metallography_init();
